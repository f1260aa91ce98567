import QtQuick
import QtQuick.Layouts
import Ostrel.Ui

// Its visible children share its width equally. When a caption would have to shrink to fit its share, they stand
// one above the other instead, so that captions side by side never differ in size.
GridLayout {
    id: row

    readonly property bool sideBySide: {
        let shown = 0
        let widest = 0
        for (let i = 0; i < children.length; ++i) {
            if (children[i].visible) {
                ++shown
                widest = Math.max(widest, children[i].implicitWidth)
            }
        }
        return shown < 2 || widest <= (width - columnSpacing * (shown - 1)) / shown
    }

    columns: sideBySide ? Math.max(1, children.length) : 1
    columnSpacing: Theme.gap
    rowSpacing: Theme.gap
    Layout.fillHeight: false

    // As they arrive: once complete, the layout can miss a change of a child's preferred width.
    onChildrenChanged: {
        for (let i = 0; i < children.length; ++i) {
            children[i].Layout.fillWidth = true
            children[i].Layout.preferredWidth = Theme.target
        }
    }
}

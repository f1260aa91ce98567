import QtQuick
import QtQuick.Layouts
import Ostrel.Ui

// Its visible children share its width equally.
RowLayout {
    spacing: Theme.gap
    Layout.fillHeight: false

    // As they arrive: once complete, the layout can miss a change of a child's preferred width.
    onChildrenChanged: {
        for (let i = 0; i < children.length; ++i) {
            children[i].Layout.fillWidth = true
            children[i].Layout.preferredWidth = Theme.target
        }
    }
}

import QtQuick
import QtQuick.Layouts
import Ostrel.Ui

// Its visible children share its width equally.
RowLayout {
    spacing: Theme.gap
    Layout.fillHeight: false

    Component.onCompleted: {
        for (let i = 0; i < children.length; ++i) {
            children[i].Layout.fillWidth = true
            children[i].Layout.preferredWidth = Theme.target
        }
    }
}

import QtQuick
import QtQuick.Layouts
import Ostrel.Ui

// Its visible children share its width equally.
RowLayout {
    spacing: Theme.gap
    Layout.fillHeight: false

    Component.onCompleted: {
        for (const child of children) {
            child.Layout.fillWidth = true
            child.Layout.preferredWidth = Theme.target
        }
    }
}

import QtQuick
import Ostrel.Ui

// A round button with an icon and no caption. Give it an `Accessible.name` where the icon's own is not telling.
Button {
    kind: Button.Secondary
    compact: true
    padding: 0
    radius: face.height / 2
    iconSide: face.height * 0.54
    face.width: face.height
    implicitWidth: Theme.target
}

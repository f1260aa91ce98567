import QtQuick
import Ostrel.Ui

// A round button with an icon. Its `key` is not drawn, but names it for a screen reader.
Button {
    kind: Button.Secondary
    compact: true
    captioned: false
    padding: 0
    radius: face.height / 2
    iconSide: face.height * 0.54
    face.width: face.height
    implicitWidth: Theme.target
}

import QtQuick
import Ostrel.Games

BaseCellBase {
    baseImage: glow
    width: 416
    height: 416

    Rectangle { id: glow; anchors.fill: parent; radius: 21; color: "white"; opacity: 0 }
}

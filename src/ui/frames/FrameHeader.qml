import QtQuick
import Ostrel.Ui

// The band at the top of a popup, with its title and its close or back button.
Item {
    id: header

    property color accent
    property real radius
    property bool goesBack: false
    property alias closable: close.visible
    readonly property alias titleLabel: title
    readonly property alias closeButton: close

    height: 156

    Surface {
        anchors.fill: parent
        color: header.accent
        colorEnd: Qt.darker(header.accent, 1.35)
        radius: header.radius
        squareBottom: true
        edgeWidth: header.radius > 0 ? 3 : 0
        lip: 7
        shadow: header.goesBack ? 24 : 0
    }

    Picture {
        anchors.fill: parent
        source: "art/header.svg"
        fit: Picture.Cover
        radius: header.radius
    }

    Label {
        id: title

        x: close.visible ? Theme.target + Theme.gapLarge : Theme.margin
        width: parent.width - 2 * x
        height: parent.height - 7
        align: Qt.AlignCenter
        fitted: true
        bold: true
        fontSize: Theme.fontTitle
        color: Theme.inkOn(header.accent)
    }

    IconButton {
        id: close

        objectName: "closeButton"
        x: header.goesBack ? 18 : parent.width - width - 18
        y: 15
        icon: header.goesBack ? "chevron-left" : "x"
        color: Qt.darker(header.accent, 1.5)
        key: header.goesBack ? "Frame_502" : "Frame_501"
    }
}

import QtQuick
import Ostrel.Ui

// An icon on a coloured tile and a caption: the left part of every line of the profile's menus.
Item {
    property alias icon: glyph.name
    property alias key: caption.key
    property alias color: tile.color
    readonly property alias label: caption

    implicitHeight: Theme.target

    Surface {
        id: tile

        anchors.verticalCenter: parent.verticalCenter
        width: 78
        height: 78
        radius: Theme.radiusSmall
        color: Theme.accent

        Icon { id: glyph; anchors.centerIn: parent; side: 44; color: Theme.inkOn(tile.color) }
    }
    Label { id: caption; x: 102; height: parent.height }
}

import QtQuick
import Ostrel.Shell
import Ostrel.Ui

// The picture leaves room for the name: on the left of a wide tile, at the foot of a tall one.
OSG_HomeGameCellView {
    id: cell

    readonly property bool wide: width > height

    image: picture
    nameText: name
    tagText: tag.label
    tagRect: tag
    gameButton: area
    loaderObject: spinner
    bannerObject: banner

    TapArea {
        id: area

        anchors.fill: parent
        Accessible.name: name.plainText

        Surface { anchors.fill: parent; edgeWidth: 3; shadow: 18 }
        Spinner { id: spinner; anchors.centerIn: parent }

        Item {
            id: banner

            anchors.fill: parent
            visible: false

            Picture { id: picture; anchors.fill: parent; fit: Picture.Cover; radius: Theme.radius }

            Heading {
                id: name

                x: cell.wide ? 60 : Theme.gap
                y: cell.wide ? 72 : parent.height - height - Theme.gap
                width: cell.wide ? 480 : parent.width - 2 * x
                height: cell.wide ? 132 : 96
                align: cell.wide ? Qt.AlignLeft : Qt.AlignHCenter
                fontSize: cell.wide ? Theme.fontHuge : Theme.fontLarge
                fitted: true
            }

            Badge {
                x: name.x
                y: 228
                width: Math.max(276, implicitWidth)
                height: 96
                visible: cell.wide && !tag.visible
                color: Theme.green
                lip: 6
                glossy: true
                shadow: 12
                key: "Home_501"
                label.fontSize: Theme.fontLarge
            }

            Badge {
                id: tag

                x: cell.wide ? name.x : Theme.gap
                y: cell.wide ? 228 : Theme.gap
                width: Math.min(implicitWidth, name.width)
                color: Theme.gold
                shadow: 9
            }
        }
    }
}

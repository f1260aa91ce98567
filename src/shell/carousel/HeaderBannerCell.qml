import QtQuick
import Ostrel.Shell
import Ostrel.Ui

OSG_HeaderBannerCellView {
    image: picture
    text: caption
    button: area
    loaderObject: spinner
    bannerObject: banner

    TapArea {
        id: area

        anchors.fill: parent
        Accessible.name: caption.plainText

        Surface { anchors.fill: parent; visible: picture.empty; edgeWidth: 3 }
        Spinner { id: spinner; anchors.centerIn: parent }

        Item {
            id: banner

            anchors.fill: parent

            Picture { id: picture; anchors.fill: parent; fit: Picture.Cover; radius: Theme.radius }

            Heading {
                id: caption

                anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.margin }
                fitted: true
            }
        }
    }
}

import QtQuick
import Ostrel.Core
import Ostrel.Shell
import Ostrel.Ui

OSG_BannerPopupView {
    id: popup

    // The picture has its own size, as far as the screen allows.
    readonly property size natural: picture.empty ? Qt.size(720, 720) : Qt.size(picture.implicitWidth, picture.implicitHeight)
    readonly property real share: Math.min(1, (width - 156) / natural.width, (height - 240) / natural.height)

    animationType: PanelAnimation.PUNCH
    contentRect: frame
    closeButton: close
    bannerButton: link
    bannerImage: picture

    Backdrop { opacity: popup.reveal }
    Item {
        id: frame
        anchors.centerIn: parent
        width: link.width + 50
        height: link.height + 50

        FramePlate { accent: Theme.accent }
        TapArea {
            id: link
            anchors.centerIn: parent
            width: popup.natural.width * popup.share
            height: popup.natural.height * popup.share
            disabledOpacity: 1
            Accessible.name: "Offer"

            Picture { id: picture; anchors.fill: parent; radius: Theme.radius }
            Spinner { objectName: "loaderObject"; anchors.centerIn: parent; visible: picture.empty }
        }
        IconButton { id: close; x: frame.width - 84; y: -36; kind: Button.Danger; icon: "x"; Accessible.name: "Close" }
    }
}

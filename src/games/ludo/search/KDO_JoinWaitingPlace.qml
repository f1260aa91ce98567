import QtQuick
import Ostrel.Ludo
import Ostrel.Ui

KDO_JoinWaitingUser {
    property color ringColor: Theme.gold

    id: place

    usernameText: name
    userProfilePic: avatar
    profileBg: avatar
    searchingAnimation: reel

    width: 384
    height: 348

    Avatar { id: empty; y: 12; anchors.horizontalCenter: parent.horizontalCenter; side: 240; ringColor: Theme.edge }

    Picture {
        id: reel

        anchors.fill: empty
        visible: false
        radius: width / 2
        fit: Picture.Cover
        // The avatar's own ground, so that each face is painted and kept once for both.
        color: reel.empty ? "transparent" : Theme.cardLight
        tint: Theme.mix(Theme.edge, Theme.text, 0.4)

        Spinner { anchors.centerIn: parent; side: 300; visible: !avatar.visible; tint: Theme.info }
    }

    Avatar { id: avatar; anchors.fill: empty; visible: false; ringColor: place.ringColor }
    Heading { id: name; y: 282; width: parent.width; height: 66; align: Qt.AlignCenter; fitted: true }
    Label { anchors.fill: name; visible: reel.visible && !avatar.visible; key: "KDO_JoinWaiting_505"; align: Qt.AlignCenter; color: Theme.textMuted }
}

import QtQuick
import Ostrel.Core
import Ostrel.Jinsor
import Ostrel.Ui

// A moment of waiting while the game gets ready.
JNS_LobbyScreenView {
    backButton: back

    Background { accent: JNS_GameplayAssets.accent }

    IconButton { id: back; x: Theme.gap; y: Theme.gap; icon: "arrow-left"; key: "JNS_Screen_516"; color: Theme.mix(Theme.cardLight, JNS_GameplayAssets.accent, 0.4) }

    Column {
        anchors.centerIn: parent
        spacing: Theme.gapLarge

        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 480
            height: 288
            source: JNS_GameplayAssets.art + "plane.svg"

            SequentialAnimation on y {
                loops: Animation.Infinite
                NumberAnimation { from: 0; to: -24; duration: 900; easing.type: Easing.InOutSine }
                NumberAnimation { from: -24; to: 0; duration: 900; easing.type: Easing.InOutSine }
            }
        }
        Heading { anchors.horizontalCenter: parent.horizontalCenter; key: "Game_008"; fontSize: Theme.fontHuge; bold: true }
        Spinner { anchors.horizontalCenter: parent.horizontalCenter }
        Label { anchors.horizontalCenter: parent.horizontalCenter; key: "JNS_Screen_515"; color: Theme.textMuted }
    }
}

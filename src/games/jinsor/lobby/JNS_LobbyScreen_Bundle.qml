import QtQuick
import Ostrel.Core
import Ostrel.Games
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
            id: plane

            anchors.horizontalCenter: parent.horizontalCenter
            width: 480
            height: 288
            source: JNS_GameplayAssets.art + "plane.svg"
            // Bobs 24 up and down again in 1.8 s, eased, in the steps of the slow changes.
            transform: Translate { y: plane.visible ? -12 * (1 - Math.cos(2 * Math.PI * SlowChange.time / 1.8)) : 0 }
        }
        Heading { anchors.horizontalCenter: parent.horizontalCenter; key: "Game_008"; fontSize: Theme.fontHuge; bold: true }
        Spinner { anchors.horizontalCenter: parent.horizontalCenter }
        Label { anchors.horizontalCenter: parent.horizontalCenter; key: "JNS_Screen_515"; color: Theme.textMuted }
    }
}

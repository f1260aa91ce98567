import QtQuick
import QtQuick.Layouts
import Ostrel.Core
import Ostrel.Games
import Ostrel.MegaTournament
import Ostrel.Ui

MT_GameplayScreenView {
    id: screen

    readonly property color plate: dark ? Theme.cardLight : MT_Look.accent

    backButton: back
    settingsButton: gear
    settings: settings
    tableCode: code
    megaBonusPopup: bonus
    megaBonusText: bonusText
    remainingMovesText: movesText
    pointsPerMoveText: perMoveText

    MVK_PingDetector { }

    IconButton { id: back; x: Theme.gap; y: 12; icon: "log-out"; key: "MT_GamePlay_001"; color: screen.plate }
    IconButton { id: gear; x: parent.width - width - Theme.gap; y: 12; icon: "settings"; key: "Common_029"; color: screen.plate }

    Surface {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 600
        height: 120
        squareTop: true
        color: screen.plate
        lip: 6
        shadow: 18

        Heading { x: Theme.gap; y: 3; width: 552; height: 66; key: "MT_Lobby_001"; align: Qt.AlignCenter; fitted: true }

        Row {
            y: 66
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 9

            Caption { height: 42; key: "MT_GamePlay_002"; color: Theme.text }
            Caption { id: code; objectName: "tableCode"; width: Math.min(implicitWidth, 432); height: 42; bold: true; fitted: true; color: Theme.highlight }
        }
    }

    Surface {
        y: 132
        anchors.horizontalCenter: parent.horizontalCenter
        width: ping.x + ping.width + Theme.gap
        height: 54
        visible: ping.text !== ""
        color: Theme.ground

        Icon { x: 18; height: parent.height; side: 33; name: "wifi"; color: ping.color }
        Caption { id: ping; x: 63; height: parent.height }
    }

    MatchSettings {
        id: settings

        accent: MT_Look.accent
        modeKey: "MT_GamePlay_003"
        pingText: ping
    }

    // The bonus of the moves that were left when every pawn came home; the game-over screen follows.
    Item {
        id: bonus

        anchors.fill: parent
        visible: false

        Rectangle { anchors.fill: parent; color: Theme.alpha(Theme.ground, 0.7) }
        InputBlocker { anchors.fill: parent }

        Card {
            anchors.centerIn: parent
            width: 780
            padding: Theme.margin
            spacing: Theme.gap

            Heading { key: "MT_GamePlay_007"; align: Qt.AlignHCenter; color: Theme.gold; Layout.fillWidth: true }
            Heading { id: bonusText; objectName: "megaBonusText"; align: Qt.AlignHCenter; fontSize: Theme.fontTitle; color: Theme.highlight; Layout.fillWidth: true }

            RowLayout {
                spacing: Theme.gap
                Layout.fillWidth: true

                Caption { key: "MT_GamePlay_008"; Layout.fillWidth: true }
                Label { id: movesText; objectName: "remainingMovesText"; bold: true }
            }
            RowLayout {
                spacing: Theme.gap
                Layout.fillWidth: true

                Caption { key: "MT_GamePlay_009"; Layout.fillWidth: true }
                Label { id: perMoveText; objectName: "pointsPerMoveText"; bold: true }
            }
            Button { key: "Common_003"; Layout.fillWidth: true; onClicked: bonus.visible = false }
        }
    }
}

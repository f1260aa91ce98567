import QtQuick
import Ostrel.Ui
import Ostrel.Games
import Ostrel.SnakesAndLadders

// The table: the room's facts above, two seats over the board and two below it, the player's roll and skip, and the
// matching overlay over everything while the players gather.
SNL_GameplayScreenView {
    id: screen

    backButton: back
    myDiceButton: roll
    mySkipButton: skip
    roomCodeText: room
    winAmountText: prize
    gameDurationText: clock
    board: table
    playersView: [seat0, seat1, seat2, seat3]
    matchingView: matching
    puffObject: puff
    width: 1080
    height: 1920

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: "#0F4450" }
            GradientStop { position: 0.5; color: Theme.ground }
            GradientStop { position: 1; color: "#2A1566" }
        }
    }

    IconButton { id: back; x: Theme.gap; y: 18; icon: "log-out"; key: "Common_015" }

    // The game's clock and prize, and the room's code below them.
    Surface {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 12
        width: 500
        height: 114
        radius: Theme.radiusLarge
        color: Theme.alpha(Theme.ground, 0.85)
        edgeWidth: 2
        edgeColor: SNL_GameplayAssets.light

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 8
            spacing: Theme.gapLarge

            Row {
                spacing: Theme.gapSmall
                Icon { name: "timer"; side: 42; color: SNL_GameplayAssets.light; anchors.verticalCenter: parent.verticalCenter }
                Label { id: clock; text: "0:00"; fontSize: Theme.fontLarge; bold: true; anchors.verticalCenter: parent.verticalCenter }
            }
            Row {
                spacing: Theme.gapSmall
                Icon { name: "trophy"; side: 42; color: Theme.highlight; anchors.verticalCenter: parent.verticalCenter }
                Label { id: prize; fontSize: Theme.fontLarge; bold: true; color: Theme.highlight; anchors.verticalCenter: parent.verticalCenter }
            }
        }
        Label { id: room; anchors.horizontalCenter: parent.horizontalCenter; y: 70; width: Math.min(implicitWidth, parent.width - 2 * Theme.gap); fitted: true; fontSize: Theme.fontSmall; color: Theme.textMuted }
    }

    SNL_Board { id: table; anchors.horizontalCenter: parent.horizontalCenter; y: 470 }

    // Over the board like the lower seats, so that their pawns and bubbles show on it.
    SNL_PlayerSeat { id: seat1; x: 36; y: 138; z: 1; placesAbove: false }
    SNL_PlayerSeat { id: seat2; x: 612; y: 138; z: 1; placesAbove: false; mirrored: true }

    SNL_PlayerSeat { id: seat0; x: 36; y: 1476 }
    SNL_PlayerSeat { id: seat3; x: 612; y: 1476; mirrored: true }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 1800
        spacing: Theme.gapLarge

        Button { id: roll; key: "SNL_Gameplay_503"; icon: "dices"; width: 420; interactable: false }
        Button { id: skip; key: "SNL_Gameplay_504"; icon: "skip-forward"; kind: Button.Secondary; width: 300; interactable: false }
    }

    Burst { id: puff; z: 2; source: "qrc:/qt/qml/Ostrel/Games/board/pieces/art/hit.svg" }

    // Its two buttons stand at the top right, across from the way back and the settings.
    SNL_ChatPopup { z: 2; corner: Qt.point(screen.width - Theme.gap, 18) }

    SNL_Matching { id: matching; z: 3; anchors.fill: parent }

    SNL_SettingsView {
        objectName: "settings"
        z: 3
        anchors.fill: parent
        settings: settingsPanel
        settingsButton: gear

        IconButton { id: gear; x: back.x + back.width + Theme.gap; y: back.y; icon: "settings"; key: "Common_029" }

        MatchSettings { id: settingsPanel; accent: SNL_GameplayAssets.light }
    }
}

import QtQuick
import Ostrel.Ui
import Ostrel.Games
import Ostrel.SnakesAndLadders

// Over the board while the players gather: the stake, those who have come, the message and the time.
SNL_MatchingView {
    id: matching

    matchingText: message
    timerText: seconds
    joinAmountText: fee
    winAmountText: prize
    backButton: back
    matchingObject: messageBox
    matchingPlayersObject: slots
    localizedTextObject: secondsCaption
    matchingPlayers: [slot1, slot2, slot3, slot4]
    width: 1080
    height: 1920

    component Slot: MatchingPlayersBase {
        id: slot

        playerObject: seated
        playerAvatar: avatar
        playerName: name
        width: 228
        height: 300

        Surface {
            anchors.fill: parent
            radius: Theme.radiusLarge
            color: Theme.alpha(Theme.ground, 0.7)
            edgeWidth: 3
            edgeColor: Theme.alpha(SNL_GameplayAssets.light, 0.5)

            Icon { anchors.centerIn: parent; anchors.verticalCenterOffset: -30; visible: !seated.visible; name: "user-round-search"; side: 84; color: Theme.alpha(Theme.text, 0.3) }
        }

        Item {
            id: seated

            anchors.fill: parent
            visible: false

            Avatar { id: avatar; anchors.horizontalCenter: parent.horizontalCenter; y: 30; side: 150; ringColor: SNL_GameplayAssets.light }
            Label { id: name; anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.gap } align: Qt.AlignCenter; fitted: true; bold: true; fontSize: Theme.fontSmall }
        }
    }

    // The stake and who has come, over a backdrop: hidden once the game starts.
    Item {
        id: slots

        anchors.fill: parent

        Rectangle { anchors.fill: parent; color: Theme.alpha(Theme.ground, 0.82) }

        Surface {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 300
            width: 1008
            height: 228
            radius: Theme.radiusLarge
            color: Theme.card
            edgeWidth: 3
            edgeColor: SNL_GameplayAssets.light
            shadow: 24

            Row {
                anchors.centerIn: parent
                spacing: 72

                Column {
                    spacing: Theme.gapSmall
                    Label { key: "SNL_Gameplay_502"; color: Theme.textMuted; fontSize: Theme.fontSmall; anchors.horizontalCenter: parent.horizontalCenter }
                    Label { id: fee; bold: true; fontSize: Theme.fontLarge; color: Theme.highlight; anchors.horizontalCenter: parent.horizontalCenter }
                }
                Column {
                    spacing: Theme.gapSmall
                    Label { key: "Lobby_003"; color: Theme.textMuted; fontSize: Theme.fontSmall; anchors.horizontalCenter: parent.horizontalCenter }
                    Label { id: prize; bold: true; fontSize: Theme.fontLarge; color: Theme.highlight; anchors.horizontalCenter: parent.horizontalCenter }
                }
            }
        }

        Grid {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 640
            columns: 4
            spacing: 24

            Slot { id: slot1 }
            Slot { id: slot2 }
            Slot { id: slot3 }
            Slot { id: slot4 }
        }
    }

    // Where the table's own exit is, which it covers while the players gather.
    IconButton {
        id: back

        x: Theme.gap
        y: 18
        icon: "arrow-left"
        key: "Common_015"
    }

    // The message and the time, shown together.
    Surface {
        id: messageBox

        anchors.horizontalCenter: parent.horizontalCenter
        y: 1060
        visible: false
        width: Math.max(message.implicitWidth, time.implicitWidth) + 2 * Theme.margin
        height: column.implicitHeight + 2 * Theme.gapLarge
        radius: Theme.radiusLarge
        color: Theme.alpha(Theme.ground, 0.9)
        edgeWidth: 2
        edgeColor: SNL_GameplayAssets.light
        shadow: 24

        Column {
            id: column

            anchors.centerIn: parent
            spacing: Theme.gapSmall

            Label { id: message; anchors.horizontalCenter: parent.horizontalCenter; fontSize: Theme.fontLarge; bold: true }

            Row {
                id: time

                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Theme.gapSmall

                Label { id: seconds; text: "0"; fontSize: Theme.fontHuge; bold: true; color: Theme.highlight }
                Label { id: secondsCaption; key: "SNL_Gameplay_501"; fontSize: Theme.fontBody; color: Theme.textMuted; anchors.verticalCenter: seconds.verticalCenter }
            }
        }
    }
}

import QtQuick
import Ostrel.Ui
import Ostrel.Games
import Ostrel.HandCricket

// Over the field while the opponent is awaited: the stake, the two players, the message and the time.
HC_MatchingView {
    id: matching

    /// The versus mark, which the table shows once both players are in.
    readonly property alias versus: vs

    matchingText: message
    timerText: seconds
    joinAmountText: fee
    winAmountText: prize
    backButton: back
    matchingObject: messageBox
    matchingPlayersObject: slots
    localizedTextObject: secondsCaption
    matchingPlayers: [slot1, slot2]
    width: 1080
    height: 1920

    component Slot: MatchingPlayersBase {
        id: slot

        playerObject: seated
        playerAvatar: avatar
        playerName: name
        width: 300
        height: 340

        Surface {
            anchors.fill: parent
            radius: Theme.radiusLarge
            // Opaque: the seats of the table lie beneath.
            color: Theme.card
            edgeWidth: 3
            edgeColor: Theme.alpha("#A5C6FF", 0.5)

            Icon { anchors.centerIn: parent; anchors.verticalCenterOffset: -30; visible: !seated.visible; name: "user-round-search"; side: 84; color: Theme.alpha(Theme.text, 0.3) }
        }

        Item {
            id: seated

            anchors.fill: parent
            visible: false

            Avatar { id: avatar; anchors.horizontalCenter: parent.horizontalCenter; y: 30; side: 180; ringColor: "#A5C6FF" }
            Label { id: name; anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.gap } align: Qt.AlignCenter; fitted: true; bold: true; fontSize: Theme.fontSmall }
        }
    }

    // The stake and the two players, over a backdrop, while there is a time to show.
    Item {
        anchors.fill: parent
        visible: messageBox.visible

        Item {
            id: slots

            anchors.fill: parent

            Rectangle { anchors.fill: parent; color: Theme.alpha(Theme.ground, 0.9) }

            Surface {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 300
                width: 1008
                height: 228
                radius: Theme.radiusLarge
                color: Theme.card
                edgeWidth: 3
                edgeColor: "#A5C6FF"
                shadow: 24

                Row {
                    anchors.centerIn: parent
                    spacing: 72

                    Column {
                        spacing: Theme.gapSmall
                        Label { key: "HC_Gameplay_504"; color: Theme.textMuted; fontSize: Theme.fontSmall; anchors.horizontalCenter: parent.horizontalCenter }
                        Label { id: fee; bold: true; fontSize: Theme.fontLarge; color: Theme.highlight; anchors.horizontalCenter: parent.horizontalCenter }
                    }
                    Column {
                        spacing: Theme.gapSmall
                        Label { key: "Lobby_003"; color: Theme.textMuted; fontSize: Theme.fontSmall; anchors.horizontalCenter: parent.horizontalCenter }
                        Label { id: prize; bold: true; fontSize: Theme.fontLarge; color: Theme.highlight; anchors.horizontalCenter: parent.horizontalCenter }
                    }
                }
            }

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 640
                spacing: 32

                Slot { id: slot1 }
                // Wide enough for the Hindi word at full size.
                Item {
                    width: 200
                    height: 120
                    anchors.verticalCenter: parent.verticalCenter

                    Label { id: vs; anchors.fill: parent; visible: false; scale: 0; align: Qt.AlignCenter; fitted: true; key: "HC_Gameplay_506"; bold: true; fontSize: Theme.fontHuge; color: "#A5C6FF" }
                }
                Slot { id: slot2 }
            }
        }
    }

    // Over the table's own way out, which leaves a match rather than a wait.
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
        y: 1480
        visible: false
        width: Math.max(message.implicitWidth, time.implicitWidth) + 2 * Theme.margin
        height: column.implicitHeight + 2 * Theme.gapLarge
        radius: Theme.radiusLarge
        color: Theme.alpha(Theme.ground, 0.9)
        edgeWidth: 2
        edgeColor: "#A5C6FF"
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
                Label { id: secondsCaption; key: "HC_Gameplay_505"; fontSize: Theme.fontBody; color: Theme.textMuted; anchors.verticalCenter: seconds.verticalCenter }
            }
        }
    }
}

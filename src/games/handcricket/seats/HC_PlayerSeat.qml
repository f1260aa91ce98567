import QtQuick
import Ostrel.Games
import Ostrel.Ui
import Ostrel.HandCricket

// A player's card, with the hand above it and the six balls of the innings below.
HC_PlayerView {
    id: seat

    property bool mirrored: false
    property color accent: "#A5C6FF"

    avatarImage: avatar
    roleImage: role
    handImage: hand
    playerLayoutObject: layout
    playerName: name
    scoreText: score
    oversText: [ball1.label, ball2.label, ball3.label, ball4.label, ball5.label, ball6.label]
    profileInfoButton: profile
    messageBubble: bubble
    emoticonsView: emoticons
    width: 480
    height: 520

    component Ball: Rectangle {
        readonly property alias label: text

        width: 60
        height: 60
        radius: 30
        color: text.text === "W" ? "#C3262E" : text.text === "" ? Theme.alpha(Theme.ground, 0.6) : "#1D3E86"
        border { width: 3; color: text.text === "" ? Theme.alpha(Theme.text, 0.2) : seat.accent }

        Label { id: text; anchors.centerIn: parent; fontSize: Theme.fontSmall; bold: true }
    }

    Item {
        id: layout

        anchors.fill: parent
        visible: false

        HC_Hand { id: hand; x: (seat.width - width) / 2; y: 0 }

        // Never shown: the result's rows show the player's picture in either of these rings, and it is painted with
        // the hidden seat rather than in the frame that the result opens in.
        Repeater {
            model: [Theme.edge, Theme.text]

            Avatar { visible: false; side: 96; ringColor: modelData; source: avatar.source }
        }

        Surface {
            id: plate

            y: 214
            width: seat.width
            height: 210
            color: Theme.card
            edgeWidth: 4
            edgeColor: seat.accent
            shadow: 15

            TapArea {
                id: profile

                x: seat.mirrored ? plate.width - width - Theme.gap : Theme.gap
                y: Theme.gap
                width: 138
                height: 138
                Accessible.name: name.plainText

                Avatar { id: avatar; anchors.centerIn: parent; side: 120; ringColor: seat.accent }
                HC_RoleBadge { id: role; anchors { right: parent.right; bottom: parent.bottom; margins: -12 } }
            }

            Column {
                x: seat.mirrored ? Theme.gap : 174
                y: Theme.gap + 6
                width: plate.width - 174 - Theme.gap
                spacing: Theme.gapSmall

                Label { id: name; width: parent.width; align: seat.mirrored ? Qt.AlignRight : Qt.AlignLeft; fitted: true; bold: true; fontSize: Theme.fontBody }
                Label { id: score; width: parent.width; align: seat.mirrored ? Qt.AlignRight : Qt.AlignLeft; text: "0-0"; bold: true; fontSize: Theme.fontTitle; color: Theme.highlight }
            }
        }

        // Over the avatar.
        EmojiPop { id: emoticons; x: profile.x + (profile.width - width) / 2; y: plate.y + profile.y + (profile.height - height) / 2; z: 3; growTime: 1; stayTime: 0.5; shrinkTime: 0.5 }

        // The bubble hangs below the card, over its ball row: above it, it would hide the hand's pick.
        Item {
            y: plate.y + plate.height - Theme.gapSmall
            z: 4
            width: seat.width
            height: 1

            SeatChatBubble { id: bubble; bubbleWidth: 420; below: true }
        }

        // Towards the outer edge, clear of the pitch between the seats.
        Row {
            x: seat.mirrored ? seat.width - width - Theme.gapSmall : Theme.gapSmall
            y: plate.y + plate.height + Theme.gap
            spacing: 10

            Ball { id: ball1 }
            Ball { id: ball2 }
            Ball { id: ball3 }
            Ball { id: ball4 }
            Ball { id: ball5 }
            Ball { id: ball6 }
        }
    }
}

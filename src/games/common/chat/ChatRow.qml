import QtQuick
import Ostrel.Ui
import Ostrel.Games

// A row of the chat popup: two quick messages, or up to five emoji.
ChatRowBase {
    id: row

    messageCell: messages
    emojiCell: emojis
    messageCellViews: [message0, message1]
    emojiCellViews: [emoji0, emoji1, emoji2, emoji3, emoji4]

    component Message: ChatMessageCellBase {
        id: cell

        messageText: caption
        messageButton: press
        width: (row.width - Theme.gap) / 2
        height: row.height - Theme.gapSmall

        TapArea {
            id: press

            anchors.fill: parent
            Accessible.name: caption.plainText

            Surface { anchors.fill: parent; radius: Theme.radiusSmall; color: Theme.alpha(Theme.ground, 0.55); edgeWidth: 2; edgeColor: Theme.edge }
            Label { id: caption; anchors.centerIn: parent; width: parent.width - 2 * Theme.gap; align: Qt.AlignHCenter }
        }
    }

    component Emoji: ChatEmojiCellBase {
        emojiIcon: picture
        emojiButton: press
        width: 132
        height: 132

        TapArea {
            id: press

            anchors.fill: parent
            pressedScale: 0.85

            Picture { id: picture; anchors.fill: parent; anchors.margins: 6 }
        }
    }

    Row {
        id: messages

        anchors.centerIn: parent
        spacing: Theme.gap

        Message { id: message0 }
        Message { id: message1 }
    }

    Row {
        id: emojis

        anchors.centerIn: parent
        spacing: Theme.gap

        Emoji { id: emoji0 }
        Emoji { id: emoji1 }
        Emoji { id: emoji2 }
        Emoji { id: emoji3 }
        Emoji { id: emoji4 }
    }
}

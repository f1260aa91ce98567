import QtQuick
import Ostrel.Games
import Ostrel.Ui

// Where a seat's emojis pop up, over its avatar.
EmoticonsBase {
    emojiView: emoji
    width: 120
    height: 120

    EmojiBase {
        id: emoji

        emojiImage: picture
        anchors.fill: parent
        visible: false

        Picture { id: picture; anchors.fill: parent }
    }
}

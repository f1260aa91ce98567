import QtQuick
import Ostrel.Ui
import Ostrel.SnakesAndLadders

// Where a seat's emojis pop up.
SNL_EmoticonsView {
    emojiView: emoji
    emojis: ["😀", "😂", "😎", "😍", "😮", "😢", "😡", "🤔", "👍", "👏", "🙏", "🔥", "🎉", "😴", "🤩", "😱", "🐍", "🪜", "🎲", "🏆"]
    width: 150
    height: 150

    SNL_EmojiView {
        id: emoji

        iconImage: glyph
        anchors.centerIn: parent
        width: 150
        height: 150
        visible: false

        Label { id: glyph; anchors.centerIn: parent; fontSize: 96 }
    }
}

import QtQuick
import Ostrel.Games
import Ostrel.Ui

// Where a seat's emojis pop up, over its avatar. A game may give the pop its own timing and size.
EmoticonsBase {
    property alias growTime: emoji.growTime
    property alias stayTime: emoji.stayTime
    property alias shrinkTime: emoji.shrinkTime
    property alias popScale: emoji.popScale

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

import QtQuick
import Ostrel.Ui
import Ostrel.HandCricket

// Where a seat's emojis pop up, over its avatar: a second in, half a second held and half a second out.
HC_EmoticonsView {
    emojiView: emoji
    width: 120
    height: 120

    HC_EmojiView {
        id: emoji

        emojiImage: picture
        growTime: 1
        stayTime: 0.5
        shrinkTime: 0.5
        anchors.fill: parent
        visible: false

        Picture { id: picture; anchors.fill: parent }
    }
}

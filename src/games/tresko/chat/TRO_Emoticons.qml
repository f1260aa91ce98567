import QtQuick
import Ostrel.Ui
import Ostrel.Tresko

// Where a seat's emoji pops up, over the middle of its face.
TRO_EmoticonsView {
    id: emoticons

    width: 160
    height: 160
    emojiView: pop

    TRO_EmojiView {
        id: pop

        anchors.centerIn: parent
        width: parent.width
        height: parent.height
        scale: 0
        emojiImage: glyph

        Label { id: glyph; anchors.centerIn: parent; fontSize: Theme.fontHuge; align: Qt.AlignHCenter }
    }
}

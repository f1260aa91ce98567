import QtQuick
import Ostrel.Games
import Ostrel.Callbreak

// The table's chat in Callbreak's colours, without a catcher, in a scope of its own that gives it Callbreak's table.
// The buttons stand at `corner`; `emojiColumns` is four in portrait, five in landscape.
TKO_ChatScope {
    property int emojiColumns: 4

    anchors.fill: parent

    ChatPopup {
        id: chat

        accent: TKO_GameplayAssets.accent
        catcher: false
        rowEmojiCount: parent.emojiColumns
        unselectedColor: "#3B1F00"
        selectedColor: "#B5B0FF"
    }
}

import QtQuick
import Ostrel.Games
import Ostrel.Callbreak

// The table's chat in Callbreak's colours, without a catcher. `emojiColumns` is four in portrait, five in landscape.
ChatPopup {
    property int emojiColumns: 4

    accent: TKO_Look.accent
    catcher: false
    rowEmojiCount: emojiColumns
    unselectedColor: "#3B1F00"
    selectedColor: "#B5B0FF"
}

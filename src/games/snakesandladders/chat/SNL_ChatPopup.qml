import QtQuick
import Ostrel.Games
import Ostrel.SnakesAndLadders

// The table's chat in the game's colours, four emoji a row, in a scope of its own that gives it the game's table.
SNL_ChatScope {
    anchors.fill: parent

    ChatPopup {
        id: chat

        accent: SNL_GameplayAssets.accent
        rowEmojiCount: 4
        unselectedColor: "#0F3F4A"
        selectedColor: SNL_GameplayAssets.light
    }
}

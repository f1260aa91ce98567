import QtQuick
import Ostrel.Games
import Ostrel.HandCricket

// The table's chat in Hand Cricket's colours, four emoji a row, over the runs, in a scope of its own that gives it
// Hand Cricket's table.
HC_ChatScope {
    anchors.fill: parent

    ChatPopup {
        id: chat

        accent: HC_GameplayAssets.accent
        rowEmojiCount: 4
        unselectedColor: "#0B1F4D"
        selectedColor: HC_GameplayAssets.light
    }
}

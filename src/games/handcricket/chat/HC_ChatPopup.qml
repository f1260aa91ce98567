import QtQuick
import Ostrel.Games
import Ostrel.HandCricket

// The table's chat in Hand Cricket's colours: four emoji a row, over the runs.
ChatPopup {
    accent: HC_GameplayAssets.accent
    rowEmojiCount: 4
    unselectedColor: "#0B1F4D"
    selectedColor: HC_GameplayAssets.light
}

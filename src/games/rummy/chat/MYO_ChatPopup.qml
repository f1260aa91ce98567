import QtQuick
import Ostrel.Games
import Ostrel.Rummy

// The table's chat in Rummy's colours, five emoji a row on the landscape table, in a scope of its own that gives it
// Rummy's table. The buttons stand at `corner`.
MYO_ChatScope {
    anchors.fill: parent

    ChatPopup {
        accent: MYO_Look.accent
        rowEmojiCount: 5
        unselectedColor: "#3B0F0B"
        selectedColor: "#FFD2CC"
    }
}

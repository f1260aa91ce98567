import QtQuick
import Ostrel.Games
import Ostrel.Tresko

// The table's chat in Tresko's colours, without a catcher, five rows of four emoji, in a scope of its own that gives
// it Tresko's table. The buttons stand at `corner`.
TRO_ChatScope {
    anchors.fill: parent

    ChatPopup {
        id: chat

        objectName: "chat"
        accent: TRO_GameplayAssets.accent
        catcher: false
        rowEmojiCount: 4
        ringByRemaining: true
    }
}

import QtQuick
import Ostrel.Tresko

// The side show over the table; the table names its seats and its bar of bets.
TRO_SideshowView {
    id: sideshow

    anchors.fill: parent
    sideshowBar: bar
    sideshowSeatContainer: lifted

    // The bar runs beneath the two seats, from behind the asker's name to the one asked; its words lie over both, so
    // that they are never under their cards.
    TRO_SideshowBar { id: bar; tagParent: tags }
    Item { id: lifted; anchors.fill: parent }
    Item { id: tags; anchors.fill: parent }
}

import QtQuick
import Ostrel.Tresko

// The side show over the table; the table names its seats and its bar of bets.
TRO_SideshowView {
    id: sideshow

    anchors.fill: parent
    sideshowBar: bar
    sideshowSeatContainer: lifted

    // The bar lies over the two seats, so that its words are never under their cards.
    Item { id: lifted; anchors.fill: parent }
    TRO_SideshowBar { id: bar }
}

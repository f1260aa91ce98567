import QtQuick
import Ostrel.Tresko

// The side show over the table; the table names its seats and its bar of bets.
TRO_SideshowView {
    id: sideshow

    anchors.fill: parent
    sideshowBar: bar
    sideshowSeatContainer: lifted

    TRO_SideshowBar { id: bar }
    Item { id: lifted; anchors.fill: parent }
}

import QtQuick
import QtQuick.Layouts
import Ostrel.Callbreak
import Ostrel.Ui

// The bids from 1 to 8 as chips, in `columns` columns, inside the popup's frame.
DialogFrame {
    id: picker

    property int columns: 4
    readonly property alias toggles: bids.toggles
    readonly property alias play: play

    titleKey: "TKO_Bid_501"
    accent: TKO_GameplayAssets.accent
    closable: false
    panelWidth: columns * (156 + Theme.gap) + 2 * Theme.margin + Theme.gap

    Label { key: "TKO_Bid_502"; align: Qt.AlignHCenter; color: Theme.textMuted; Layout.fillWidth: true }

    GridLayout {
        id: bids

        readonly property var toggles: [bid1, bid2, bid3, bid4, bid5, bid6, bid7, bid8]

        columns: picker.columns
        columnSpacing: Theme.gap
        rowSpacing: Theme.gap
        Layout.alignment: Qt.AlignHCenter

        ToggleGroup { id: group }

        TKO_BidChip { id: bid1; bid: 1; group: group }
        TKO_BidChip { id: bid2; bid: 2; group: group }
        TKO_BidChip { id: bid3; bid: 3; group: group }
        TKO_BidChip { id: bid4; bid: 4; group: group }
        TKO_BidChip { id: bid5; bid: 5; group: group }
        TKO_BidChip { id: bid6; bid: 6; group: group }
        TKO_BidChip { id: bid7; bid: 7; group: group }
        TKO_BidChip { id: bid8; bid: 8; group: group }
    }

    // The bid goes as soon as a chip is touched; the button is kept for the view and never shown.
    Button { id: play; visible: false; key: "TKO_Bid_501" }
}

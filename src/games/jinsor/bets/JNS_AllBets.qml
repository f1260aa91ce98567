import QtQuick
import Ostrel.Jinsor
import Ostrel.Ui

// Every bet of the round, the player's own pinned above the others.
JNS_AllBetsView {
    id: bets

    listScroller: list
    myBetCellView: mine
    referenceRect: pinned

    Surface { anchors.fill: parent; radius: Theme.radius; color: Theme.well; edgeWidth: 2; edgeColor: Theme.alpha(Theme.edge, 0.6) }

    Row {
        x: Theme.gap
        y: 12
        height: 60
        spacing: Theme.gap

        Heading { key: "JNS_Screen_501"; height: parent.height; fontSize: Theme.fontBody; bold: true }
    }

    Row {
        x: 96
        y: 72
        width: parent.width - 120
        height: 36
        spacing: 0

        Caption { width: 304; key: "JNS_Screen_508"; color: Theme.textMuted }
        Caption { width: 220; key: "JNS_Screen_509"; color: Theme.textMuted; align: Qt.AlignRight | Qt.AlignVCenter }
        Item { width: 40; height: 1 }
        Caption { width: parent.width - 564; key: "JNS_Screen_510"; color: Theme.textMuted; align: Qt.AlignRight | Qt.AlignVCenter }
    }

    JNS_AllBetsCell { id: mine; x: Theme.gapSmall; y: 112; width: parent.width - 2 * Theme.gapSmall; pinned: true; visible: false }

    // Where the list lies while the own row is pinned above it.
    Item { id: pinned; x: Theme.gapSmall; y: 196; width: parent.width - 2 * Theme.gapSmall; height: parent.height - y - Theme.gapSmall }

    RecyclingList {
        id: list

        x: Theme.gapSmall
        y: 112
        width: parent.width - 2 * Theme.gapSmall
        height: parent.height - y - Theme.gapSmall
        emptyKey: "JNS_Screen_502"
        emptyIcon: "users"
        cellTemplate: JNS_AllBetsCell { }
    }
}

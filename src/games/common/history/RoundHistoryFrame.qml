import QtQuick
import QtQuick.Layouts
import Ostrel.Ui

// The round-history popup's look: the table, its time and its amounts over the list of rounds. A game's popup holds it
// and wires its parts, and gives the list its row with `rowTemplate`:
//
//     MYO_RoundHistoryPopupView {
//         contentRect: frame.panel; closeButton: frame.closeButton; listScroller: frame.list
//         tableIdText: frame.tableIdText; dateAndTimeText: frame.dateAndTimeText
//         startAmountText: frame.startAmountText; endAmountText: frame.endAmountText
//         RoundHistoryFrame { id: frame; accent: MYO_Look.accent; rowTemplate: MYO_RoundHistoryCell { } }
//     }
SheetFrame {
    id: frame

    property alias rowTemplate: rounds.cellTemplate
    readonly property alias list: rounds
    readonly property alias tableIdText: table
    readonly property alias dateAndTimeText: time
    readonly property alias startAmountText: start
    readonly property alias endAmountText: end

    titleKey: "RoundHistory_001"
    panelHeight: height * 0.85

    Card {
        Layout.fillWidth: true
        sunken: true

        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.gap

            Label { id: table; Layout.fillWidth: true }
            Label { id: time; Layout.preferredWidth: 190; fontSize: Theme.fontSmall; align: Qt.AlignHCenter; color: Theme.textMuted }

            Column {
                Layout.preferredWidth: 200
                spacing: 4

                Label { width: parent.width; key: "RoundHistory_011"; fontSize: Theme.fontSmall; color: Theme.textMuted; align: Qt.AlignHCenter }
                Label { id: start; width: parent.width; bold: true; color: Theme.highlight; align: Qt.AlignHCenter; fitted: true }
            }

            Column {
                Layout.preferredWidth: 200
                spacing: 4

                Label { width: parent.width; key: "RoundHistory_012"; fontSize: Theme.fontSmall; color: Theme.textMuted; align: Qt.AlignHCenter }
                Label { id: end; width: parent.width; bold: true; color: Theme.highlight; align: Qt.AlignHCenter; fitted: true }
            }
        }
    }

    RecyclingList {
        id: rounds

        emptyKey: "RoundHistory_002"
        emptyIcon: "history"
    }
}

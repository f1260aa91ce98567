import QtQuick
import QtQuick.Layouts
import Ostrel.Core
import Ostrel.Games
import Ostrel.Ui

TournamentFilterPopupView {
    id: popup

    property alias accent: frame.accent
    property bool offersPlayers: true

    component Choice: Chip { Layout.fillWidth: true; Layout.preferredWidth: Theme.target }
    component Title: Label { bold: true; color: Theme.textMuted }

    animationType: PanelAnimation.SLIDE_IN_BOTTOM
    contentRect: frame.panel
    betToggles: [bet0, bet1, bet2, bet3, bet4, bet5]
    playersToggles: [two, four]
    winnerToggles: [single, multi]
    errorMessage: error
    closeFilterButton: frame.closeButton
    clearAllButton: clear
    applyFilterButton: apply

    ToggleGroup { id: fees; allowSwitchOff: true }
    ToggleGroup { id: players; allowSwitchOff: true }
    ToggleGroup { id: winners; allowSwitchOff: true }

    SheetFrame {
        id: frame

        titleKey: "Tournament_505"
        spacing: Theme.gapSmall
        backdrop.opacity: popup.reveal

        Title { key: "Tournament_506" }

        GridLayout {
            columns: 3
            rowSpacing: 0
            columnSpacing: Theme.gap

            Choice { id: bet0; group: fees }
            Choice { id: bet1; group: fees }
            Choice { id: bet2; group: fees }
            Choice { id: bet3; group: fees }
            Choice { id: bet4; group: fees }
            Choice { id: bet5; group: fees }
        }

        Title { key: "Tournament_507"; visible: popup.offersPlayers }

        ButtonRow {
            visible: popup.offersPlayers

            Chip { id: two; group: players; key: "Tournament_508" }
            Chip { id: four; group: players; key: "Tournament_509" }
        }

        Title { key: "Tournament_510" }

        ButtonRow {
            Chip { id: single; group: winners; key: "Tournament_511" }
            Chip { id: multi; group: winners; key: "Tournament_512" }
        }

        Label { id: error; align: Qt.AlignCenter; fitted: true; color: Theme.danger; Layout.preferredHeight: 60 }

        ButtonRow {
            Button { id: clear; kind: Button.Outline; key: "Tournament_513" }
            Button { id: apply; key: "Tournament_514" }
        }
    }
}

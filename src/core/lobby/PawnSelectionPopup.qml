import QtQuick
import QtQuick.Layouts
import Ostrel.Core
import Ostrel.Ui

// A game gives it its accent and the pictures of its blue, red, yellow and green pawn.
MVK_PawnSelectionPopupView {
    id: popup

    property alias accent: frame.accent
    required property var pawnSources

    animationType: PanelAnimation.PUNCH
    contentRect: frame.panel
    closeButton: frame.closeButton
    okayButton: okay
    pawnToggles: [blue, red, yellow, green]

    DialogFrame {
        id: frame

        titleKey: "Pawn_501"
        backdrop.opacity: popup.reveal

        Label { key: "Pawn_502"; align: Qt.AlignHCenter; color: Theme.textMuted }

        RowLayout {
            spacing: Theme.gap

            PawnChoice { id: blue; key: "Pawn_503"; source: popup.pawnSources[0] }
            PawnChoice { id: red; key: "Pawn_504"; source: popup.pawnSources[1] }
            PawnChoice { id: yellow; key: "Pawn_505"; source: popup.pawnSources[2] }
            PawnChoice { id: green; key: "Pawn_506"; source: popup.pawnSources[3] }
        }

        Button { id: okay; key: "Common_003" }
    }
}

import QtQuick
import QtQuick.Layouts
import Ostrel.Core
import Ostrel.Games
import Ostrel.Ui

TournamentWinnersPopupView {
    id: popup

    property alias accent: frame.accent

    animationType: PanelAnimation.PUNCH
    contentRect: frame.panel
    closeButton: frame.closeButton
    tournamentNameText: name
    listScroller: list

    DialogFrame {
        id: frame

        titleKey: "Tournament_501"
        // As high as its rows, up to a long table of prizes.
        panelHeight: Math.min(naturalHeight, 1380)
        spacing: Theme.gapSmall
        backdrop.opacity: popup.reveal

        Podium { Layout.fillWidth: true; Layout.preferredHeight: 264 }
        Heading { id: name; align: Qt.AlignHCenter; fitted: true }

        RowLayout {
            Layout.leftMargin: Theme.gapLarge
            Layout.rightMargin: Theme.gapLarge

            Caption { key: "Tournament_502"; Layout.fillWidth: true }
            Caption { key: "Tournament_503"; align: Qt.AlignRight }
        }

        RecyclingList {
            id: list

            // As high as its rows, so that a short table leaves no empty panel below it.
            implicitHeight: Math.max(2 * Theme.target, contentLength)
            emptyKey: "Tournament_504"
            emptyIcon: "gift"
            cellTemplate: TournamentWinnerCellView {
                rank: medal
                amount: prize

                Surface { anchors.fill: parent; color: Theme.cardLight; edgeWidth: 3 }
                RankMedal { id: medal; x: Theme.gapLarge; anchors.verticalCenter: parent.verticalCenter; height: 96; fontSize: Theme.fontLarge }

                Heading {
                    id: prize

                    anchors { fill: parent; leftMargin: 348; rightMargin: Theme.gapLarge }
                    align: Qt.AlignRight
                    fitted: true
                    fontSize: Theme.fontTitle
                    color: Theme.highlight
                }
            }
        }
    }
}

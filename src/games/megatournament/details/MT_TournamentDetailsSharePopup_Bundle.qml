import QtQuick
import QtQuick.Layouts
import Ostrel.Core
import Ostrel.Games
import Ostrel.MegaTournament
import Ostrel.Ui

// It covers the screen, so that the picture shows nothing of the player's own.
MT_TournamentDetailsSharePopupView {
    animationType: PanelAnimation.SLIDE_IN_BOTTOM
    tournamentCardView: card

    Background { accent: MT_Look.accent }

    ColumnLayout {
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.margin
        spacing: Theme.gapLarge

        Picture { source: Brand.wordmark; Layout.fillWidth: true; Layout.preferredHeight: 108 }
        Podium { Layout.fillWidth: true; Layout.preferredHeight: 564 }
        Heading { key: "MT_TournamentDetails_010"; align: Qt.AlignHCenter; fitted: true; fontSize: Theme.fontTitle }
        MT_TournamentCard { id: card; embedded: true; shareable: false; Layout.fillWidth: true; Layout.preferredHeight: implicitHeight }
    }
}

import QtQuick
import QtQuick.Layouts
import Ostrel.Core
import Ostrel.Games
import Ostrel.Ludo
import Ostrel.Ui

// It covers the screen, so that the picture shows nothing of the player's own.
KDO_TournamentDetailsSharePopupView {
    animationType: PanelAnimation.SLIDE_IN_BOTTOM
    summary: head
    invitationText: invitation.label
    timerText: time
    dateText: date

    Background { accent: KDO_Look.accent }

    ColumnLayout {
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.margin
        spacing: Theme.gapLarge

        Picture { source: Brand.wordmark; Layout.fillWidth: true; Layout.preferredHeight: 108 }
        Podium { Layout.fillWidth: true; Layout.preferredHeight: 564 }
        Heading { key: "KDO_TournamentDetails_504"; align: Qt.AlignHCenter; fitted: true; fontSize: Theme.fontTitle }
        KDO_TournamentSummary { id: head }

        Card {
            sunken: true
            edgeWidth: 3
            edgeColor: Theme.cardLight
            spacing: 0

            Caption { key: "KDO_TournamentCard_001"; align: Qt.AlignHCenter }

            Row {
                spacing: Theme.gapLarge
                Layout.alignment: Qt.AlignHCenter

                Heading { id: time; fontSize: Theme.fontTitle; color: Theme.success }
                Heading { id: date; fontSize: Theme.fontTitle }
            }
        }

        Badge { id: invitation; color: Theme.gold; label.fontSize: Theme.fontTitle; implicitHeight: Theme.target; Layout.minimumWidth: 540; Layout.alignment: Qt.AlignHCenter }
    }
}

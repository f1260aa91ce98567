import QtQuick
import QtQuick.Layouts
import Ostrel.Callbreak
import Ostrel.Ui

// One round: its name, then each player's score under that player's panel.
TKO_ScoreboardCellView {
    roundText: round
    playerScoresText: [first, second, third, fourth]

    Surface { anchors.fill: parent; anchors.bottomMargin: Theme.gapSmall; radius: Theme.radiusSmall; color: Theme.cardLight; edgeWidth: 2 }

    RowLayout {
        anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gap; bottomMargin: Theme.gapSmall }
        spacing: Theme.gapSmall

        Label { id: round; fitted: true; color: Theme.textMuted; Layout.preferredWidth: 180 }
        Heading { id: first; align: Qt.AlignHCenter; fitted: true; Layout.fillWidth: true; Layout.preferredWidth: 1 }
        Heading { id: second; align: Qt.AlignHCenter; fitted: true; Layout.fillWidth: true; Layout.preferredWidth: 1 }
        Heading { id: third; align: Qt.AlignHCenter; fitted: true; Layout.fillWidth: true; Layout.preferredWidth: 1 }
        Heading { id: fourth; align: Qt.AlignHCenter; fitted: true; Layout.fillWidth: true; Layout.preferredWidth: 1 }
    }
}

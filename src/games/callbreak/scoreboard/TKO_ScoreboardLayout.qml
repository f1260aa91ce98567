import QtQuick
import QtQuick.Layouts
import Ostrel.Callbreak
import Ostrel.Ui

// What the three forms of the scoreboard share: the players' panels above their scores round by round.
Item {
    id: layout

    property bool landscape: false
    property alias reveal: frame.backdropOpacity
    readonly property alias panel: frame.panel
    readonly property alias closeButton: frame.closeButton
    // Pressed by a tap beside the panel.
    readonly property var outside: frame.backdrop.button
    readonly property alias players: players.panels
    readonly property alias scores: scores
    readonly property alias rounds: rounds
    readonly property alias list: list
    readonly property alias loader: loader
    readonly property alias warning: warning

    anchors.fill: parent

    DialogFrame {
        id: frame

        property real backdropOpacity: 1

        titleKey: "TKO_Scoreboard_501"
        accent: TKO_GameplayAssets.accent
        panelWidth: layout.landscape ? 1500 : 1000
        backdrop.opacity: backdropOpacity

        Spinner { id: loader; Layout.alignment: Qt.AlignHCenter; Layout.preferredHeight: Theme.target * 2 }

        Label {
            id: warning

            visible: false
            align: Qt.AlignHCenter
            color: Theme.textMuted
            Layout.fillWidth: true
            Layout.topMargin: Theme.gapLarge
            Layout.bottomMargin: Theme.gapLarge
        }

        ColumnLayout {
            id: scores

            visible: false
            spacing: Theme.gap
            Layout.fillWidth: true

            RowLayout {
                id: players

                readonly property var panels: [one, two, three, four]

                spacing: Theme.gapSmall
                Layout.leftMargin: 180 + Theme.gap

                TKO_ScoreboardPlayer { id: one; Layout.fillWidth: true; Layout.preferredWidth: 1 }
                TKO_ScoreboardPlayer { id: two; Layout.fillWidth: true; Layout.preferredWidth: 1 }
                TKO_ScoreboardPlayer { id: three; Layout.fillWidth: true; Layout.preferredWidth: 1 }
                TKO_ScoreboardPlayer { id: four; Layout.fillWidth: true; Layout.preferredWidth: 1 }
            }

            Item {
                id: rounds

                Layout.fillWidth: true
                Layout.preferredHeight: Math.max(implicitHeight, 100)

                RecyclingList {
                    id: list

                    anchors.fill: parent
                    // Each row keeps a gap below itself.
                    spacing: 0
                    emptyKey: "TKO_Scoreboard_502"
                    emptyIcon: "list"
                    cellTemplate: TKO_ScoreboardCell { }
                }
            }
        }
    }
}

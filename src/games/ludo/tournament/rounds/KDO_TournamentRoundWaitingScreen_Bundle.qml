import QtQuick
import QtQuick.Layouts
import Ostrel.Ludo
import Ostrel.Ui

KDO_TournamentRoundWaitingScreenView {
    banner: heading
    playersCountText: remaining.label
    totalPlayersCountText: joined.label
    startAtText: clock
    bottomText: tip
    users: [me, second, third, fourth]

    KDO_TournamentScreen {
        footed: false

        KDO_RoundBanner { id: heading }

        ButtonRow {
            KDO_TournamentFigure { id: remaining; key: "KDO_TournamentWaiting_504" }
            KDO_TournamentFigure { id: joined; key: "KDO_TournamentBingo_002" }
        }

        Item {
            z: -1
            Layout.fillWidth: true
            Layout.fillHeight: true

            Picture { anchors.centerIn: parent; width: 960; height: 960; source: "qrc:/bundles/ludo/art/search.svg" }

            Grid {
                anchors { centerIn: parent; verticalCenterOffset: third.visible ? 0 : 42 }
                columns: 2
                columnSpacing: 168
                rowSpacing: 84

                KDO_JoinWaitingPlace { id: me }
                KDO_JoinWaitingPlace { id: second; ringColor: Theme.red }
                KDO_JoinWaitingPlace { id: third; ringColor: Theme.green }
                KDO_JoinWaitingPlace { id: fourth; ringColor: Theme.info }
            }

            Surface {
                anchors.centerIn: parent
                width: 156
                height: 156
                radius: 78
                color: Theme.gold
                glossy: true
                edgeWidth: 6
                shadow: 48
                shadowColor: Theme.alpha(Theme.gold, 0.5)

                Icon { anchors.centerIn: parent; name: "swords"; side: 90; color: Theme.inkOn(Theme.gold) }
            }
        }

        Card {
            sunken: true
            edgeWidth: 3
            edgeColor: Theme.gold
            padding: Theme.gap
            spacing: 0

            Label { key: "KDO_TournamentWaiting_505"; align: Qt.AlignHCenter; color: Theme.textMuted }
            Heading { id: clock; align: Qt.AlignHCenter; fontSize: Theme.fontHuge; color: Theme.highlight }
        }

        Label { id: tip; align: Qt.AlignCenter; Layout.preferredHeight: Theme.target }
    }
}

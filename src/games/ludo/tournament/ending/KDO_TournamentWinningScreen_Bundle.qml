import QtQuick
import QtQuick.Layouts
import Ostrel.Core
import Ostrel.Games
import Ostrel.Ludo
import Ostrel.Ui

KDO_TournamentWinningScreenView {
    winAmountText: amount
    playerText: format.label
    tournamentName: name
    prizeText: place
    confetti: paper

    KDO_TournamentScreen {
        accent: Theme.gold

        Heading { key: "KDO_TournamentWin_501"; align: Qt.AlignHCenter; fitted: true; fontSize: Theme.fontHuge; Layout.topMargin: Theme.margin }

        Item {
            z: -1
            Layout.fillWidth: true
            Layout.fillHeight: true

            Picture {
                anchors.centerIn: parent
                width: 640
                height: 640
                scale: 2.2
                opacity: 0.7
                source: "qrc:/qt/qml/Ostrel/Games/results/art/sunburst.svg"

                MVK_Rotator { rotationVector: Qt.vector3d(0, 0, -12) }
            }

            Trophy { anchors { fill: parent; margins: Theme.margin } }
        }

        Heading { id: name; align: Qt.AlignHCenter; fitted: true; fontSize: Theme.fontTitle }
        Badge { id: format; icon: "users-round"; color: KDO_Look.accent; Layout.alignment: Qt.AlignHCenter }

        Card {
            sunken: true
            edgeWidth: 4
            edgeColor: Theme.gold
            spacing: 0
            Layout.topMargin: Theme.gap

            Heading { id: place; align: Qt.AlignHCenter; fitted: true }
            Heading { id: amount; align: Qt.AlignHCenter; fitted: true; fontSize: Theme.fontHuge; color: Theme.highlight }
        }
    }

    Confetti { id: paper; anchors.fill: parent }
}

import QtQuick
import Ostrel.Core
import Ostrel.Ludo
import Ostrel.Ui

KDO_WinnerScreenView {
    tableIdText: body.tableId
    standingsObject: body.standings
    scoreHeading: body.scoreHeading
    resultPlayersData: body.rows
    amountObject: body.amountCard
    amountText: body.amount
    playAgain: body.again
    homeButton: body.home
    feedbackButton: body.feedback
    rateUsButton: body.rateUs
    confettiParticles: confetti
    trophy: cup

    Background { accent: Theme.gold }

    KDO_ResultLayout {
        id: body

        titleKey: "Result_506"
        amountKey: "Result_508"
        accent: Theme.gold
        amountColor: Theme.highlight

        Picture {
            anchors.centerIn: parent
            width: 640
            height: 640
            scale: 2.2
            opacity: 0.7
            source: "qrc:/qt/qml/Ostrel/Games/results/art/sunburst.svg"

            MVK_Rotator { rotationVector: Qt.vector3d(0, 0, -12) }
        }

        Picture { id: cup; anchors.fill: parent; source: "qrc:/qt/qml/Ostrel/Games/results/art/trophy.svg" }
    }

    Confetti { id: confetti; anchors.fill: parent }
}

import QtQuick
import Ostrel.Ludo
import Ostrel.Ui

KDO_LostScreenView {
    tableIdText: body.tableId
    standingsObject: body.standings
    scoreHeading: body.scoreHeading
    resultPlayersData: body.rows
    amountObject: body.amountCard
    amountText: body.amount
    playAgain: body.again
    homeButton: body.home
    feedbackButton: body.feedback

    Background { accent: KDO_Look.accent }

    KDO_ResultLayout {
        id: body

        titleKey: "Result_507"
        amountKey: "Result_509"
        accent: Theme.accent
        amountColor: Theme.danger

        Picture { anchors.fill: parent; source: "qrc:/bundles/ludo/art/lost.svg" }
    }
}

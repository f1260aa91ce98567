import QtQuick
import Ostrel.Games
import Ostrel.Ui
import Ostrel.Rummy

// One player's row of the result: name and outcome, the declared groups, points and money.
MYO_ResultCellView {
    id: row

    nameText: name
    scoreText: score
    wonAmountText: amount
    resultText: outcome
    cardDeclaringObject: declaring
    container: cards
    cardTemplate: Component { MYO_Card { } }

    width: 1640
    height: 150

    lookFrame: look

    ResultCellFrame {
        id: look

        anchors.fill: parent

        Column {
            x: 150
            width: 270
            anchors.verticalCenter: parent.verticalCenter

            Label { id: name; width: parent.width; bold: true; fitted: true; color: Theme.text }
            Caption { id: outcome; width: parent.width; fitted: true }
        }

        Item {
            id: cards

            x: 430
            y: 11
            width: 760
            height: 128
        }

        Row {
            id: declaring

            x: 430
            anchors.verticalCenter: parent.verticalCenter
            spacing: Theme.gap
            visible: false

            Spinner { width: 48; height: 48 }
            Caption { key: "MYO_GameResult_501"; anchors.verticalCenter: parent.verticalCenter }
        }

        Label { id: score; x: 1230; width: 160; height: parent.height; align: Qt.AlignCenter; bold: true; fontSize: Theme.fontTitle; color: Theme.text }
        Label { id: amount; x: 1400; width: 220; height: parent.height; align: Qt.AlignCenter; bold: true; fitted: true; color: row.winner ? MYO_Look.gold : Theme.text }
    }
}

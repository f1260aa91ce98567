import QtQuick
import Ostrel.Games
import Ostrel.Ui

// A result's row in its look: the winner's in its own colour between bright lines, with the trophy. The row's
// content goes inside.
ResultCell {
    id: cell

    default property alias content: body.data
    /// Where the trophy stands, so that a game keeps it clear of its texts.
    property alias winningObject: trophy

    implicitHeight: 100

    Rectangle { anchors.fill: parent; color: cell.winner ? cell.winnerCellColor : cell.otherCellColor }
    Rectangle {
        visible: cell.winner
        width: parent.width
        height: 3
        color: cell.winnerSepratorColor
    }
    Rectangle {
        y: parent.height - height
        width: parent.width
        height: 3
        color: cell.winner ? cell.winnerSepratorColor : cell.otherSepratorCellColor
    }
    Picture {
        id: trophy

        x: Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        width: parent.height - 24
        height: width
        visible: cell.winner
        source: "qrc:/qt/qml/Ostrel/Games/results/art/trophy.svg"
    }
    Item { id: body; anchors.fill: parent }
}

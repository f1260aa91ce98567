import QtQuick
import Ostrel.Ui

// The ground of a row of a history or a leaderboard.
Rectangle {
    anchors { fill: parent; topMargin: 6; bottomMargin: 6 }
    radius: Theme.radiusSmall
    color: Theme.card
}

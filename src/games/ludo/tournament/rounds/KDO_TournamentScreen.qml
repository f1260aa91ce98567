import QtQuick
import QtQuick.Layouts
import Ostrel.Ludo
import Ostrel.Ui

// The ground of a tournament's screen. Its children form a column, above the footer if it has one.
Item {
    id: screen

    property alias accent: ground.accent
    property alias footed: footer.visible
    default property alias content: column.data

    anchors.fill: parent

    Background { id: ground; accent: KDO_Look.accent }

    ColumnLayout {
        id: column

        anchors { fill: parent; margins: Theme.margin; bottomMargin: Theme.margin + (screen.footed ? footer.height : 0) }
        spacing: Theme.gap
    }

    KDO_Footer { id: footer; isTournamentLeaderboard: true }
}

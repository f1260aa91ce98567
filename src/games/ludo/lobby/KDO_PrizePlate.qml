import QtQuick
import QtQuick.Layouts
import Ostrel.Ui

// A trophy beside the word "Prize", with its child, the amount, beneath that word.
Surface {
    default property alias amount: column.data

    implicitHeight: 216
    color: Theme.well
    edgeWidth: 3
    edgeColor: Theme.alpha(Theme.gold, 0.7)
    Layout.fillWidth: true

    Picture { x: Theme.gap; y: 12; width: 192; height: 192; source: "qrc:/qt/qml/Ostrel/Games/results/art/trophy.svg" }

    ColumnLayout {
        id: column

        x: 240
        width: parent.width - x - Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        spacing: -6

        Label { key: "Lobby_003"; color: Theme.textMuted }
    }
}

import QtQuick
import QtQuick.Layouts
import Ostrel.Account
import Ostrel.Ui

OSG_StatisticsStrip {
    totalMatchesText: played.value
    wonMatchesText: won.value
    moneyEarnedText: earned.value

    implicitHeight: played.implicitHeight
    Layout.fillWidth: true

    RowLayout {
        anchors.fill: parent
        spacing: Theme.gap

        StatFigure { id: played; icon: "dices"; key: "Profile_502" }
        StatFigure { id: won; icon: "trophy"; key: "Profile_503" }
        StatFigure { id: earned; icon: "coins"; key: "Profile_504"; ink: Theme.highlight }
    }
}

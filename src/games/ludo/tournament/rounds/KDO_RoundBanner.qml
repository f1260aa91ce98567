import QtQuick
import QtQuick.Layouts
import Ostrel.Ludo
import Ostrel.Ui

KDO_RoundBannerView {
    id: banner

    // The colour of the current round's step.
    property color tone: Theme.gold

    tournamentNameText: name
    roundText: caption
    implicitHeight: 276
    Layout.fillWidth: true

    Surface { anchors.fill: parent; color: KDO_Look.accent; colorEnd: Qt.darker(KDO_Look.accent, 1.8); edgeWidth: 3; lip: 7; shadow: 24 }
    Heading { id: name; x: Theme.gapLarge; y: 18; width: parent.width - 2 * x; height: 84; align: Qt.AlignCenter; fitted: true; fontSize: Theme.fontTitle }
    Label { id: caption; y: 102; width: parent.width; height: 54; align: Qt.AlignCenter; bold: true; color: Theme.highlight }

    Item {
        id: path

        readonly property real stride: Math.min(168, (banner.width - 144) / Math.max(1, banner.steps))

        x: (banner.width - width) / 2
        y: 204
        width: banner.steps * stride
        visible: banner.steps > 0

        Rectangle { y: -3; width: parent.width; height: 6; color: Theme.alpha(Theme.text, 0.3) }

        Repeater {
            model: banner.steps + 1

            Surface {
                id: step

                required property int index
                readonly property bool isGoal: index === banner.steps
                readonly property bool isWon: index + 1 < banner.round
                readonly property bool isCurrent: index + 1 === banner.round

                x: index * path.stride - width / 2
                y: -height / 2
                width: 66
                height: 66
                color: isWon ? Theme.green : isCurrent ? banner.tone : Theme.well
                edgeWidth: 3

                Icon {
                    anchors.centerIn: parent
                    side: 39
                    weight: 2.75
                    name: step.isGoal ? "trophy" : step.isWon ? "check" : "swords"
                    color: step.isGoal ? Theme.gold : Theme.inkOn(step.color)
                }
            }
        }
    }
}

import QtQuick
import Ostrel.Ui
import Ostrel.Tresko

// A chip with its amount beside it; the seat places it by its centre.
TRO_BetView {
    id: chip

    width: 72
    height: 72
    betAmountText: amount

    Rectangle {
        id: coin

        anchors.fill: parent
        radius: width / 2
        border.width: 6
        border.color: "#B8860B"
        gradient: Gradient {
            GradientStop { position: 0; color: "#FFE680" }
            GradientStop { position: 1; color: "#E0A000" }
        }

        Rectangle {
            anchors.centerIn: parent
            width: parent.width * 0.58
            height: width
            radius: width / 2
            color: "transparent"
            border.width: 4
            border.color: Theme.alpha("white", 0.8)
        }
    }

    Surface {
        anchors.left: coin.right
        anchors.leftMargin: Theme.gapSmall
        anchors.verticalCenter: coin.verticalCenter
        width: amount.implicitWidth + 2 * Theme.gap
        height: 60
        radius: height / 2
        color: Theme.alpha(Theme.ground, 0.85)
        edgeColor: Theme.edge
        edgeWidth: 2

        Label {
            id: amount

            anchors.centerIn: parent
            fontSize: Theme.fontSmall
        }
    }
}

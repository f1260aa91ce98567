import QtQuick
import Ostrel.Ui

// A bet of the bar, with what it costs on a tag above it. The bar moves it by its bottom edge.
Button {
    id: bet

    property alias amountText: amount
    property bool showsAmount: false

    width: 240
    height: 132
    transformOrigin: Item.Bottom

    Surface {
        anchors.horizontalCenter: parent.horizontalCenter
        y: -height - Theme.gapSmall
        width: Math.max(amount.implicitWidth + 2 * Theme.gap, 150)
        height: 60
        radius: height / 2
        visible: bet.showsAmount
        color: Theme.alpha(Theme.ground, 0.9)
        edgeColor: Theme.highlight
        edgeWidth: 2

        Label {
            id: amount

            anchors.centerIn: parent
            fontSize: Theme.fontSmall
            color: Theme.highlight
        }
    }
}

import QtQuick
import QtQuick.Layouts
import Ostrel.Ui
import Ostrel.Tresko

// A table type of the lobby; the whole row joins it.
TRO_TableCellView {
    id: cell

    width: 960
    height: 256
    tableButton: press
    joinAmountText: join
    betAmountText: boot
    potLimitAmountText: limit
    numberOfOnlinePlayersText: online
    onlineDot: dot
    joinButtonRect: joinArea

    TapArea {
        id: press

        anchors.fill: parent
        anchors.margins: Theme.gapSmall
        Accessible.name: join.plainText

        Surface {
            anchors.fill: parent
            radius: Theme.radius
            color: Theme.cardLight
            colorEnd: Theme.card
            edgeColor: Theme.edge
            edgeWidth: 2
            shadow: 12

            Rectangle {
                x: 14
                y: Theme.gap
                width: 12
                height: parent.height - 2 * Theme.gap
                radius: 6
                color: "#E5394B"
            }

            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: Theme.margin
                anchors.rightMargin: Theme.gap
                spacing: Theme.gap

                Label { id: boot; bold: true; Layout.preferredWidth: 220 }
                Label { id: limit; bold: true; Layout.fillWidth: true }

                Item {
                    id: joinArea

                    Layout.preferredWidth: 330
                    Layout.fillHeight: true

                    Surface {
                        anchors.horizontalCenter: parent.horizontalCenter
                        anchors.verticalCenter: parent.verticalCenter
                        anchors.verticalCenterOffset: online.visible ? -Theme.gap : 0
                        width: parent.width
                        height: 110
                        radius: Theme.radius
                        color: Theme.green
                        colorEnd: Qt.darker(Theme.green, 1.2)
                        lip: 8
                        Label { id: join; anchors.centerIn: parent; bold: true; color: Theme.ground; fitted: true; width: parent.width - Theme.gap; align: Qt.AlignCenter }
                    }
                    Row {
                        anchors.horizontalCenter: parent.horizontalCenter
                        anchors.bottom: parent.bottom
                        anchors.bottomMargin: Theme.gapSmall
                        spacing: Theme.gapSmall
                        visible: online.visible

                        Surface { id: dot; width: 18; height: 18; radius: 9; anchors.verticalCenter: parent.verticalCenter }
                        Label { id: online; fontSize: Theme.fontSmall }
                    }
                }
            }
        }
    }
}

import QtQuick
import Ostrel.Rummy
import Ostrel.Ui

MYO_TableCellView {
    tableButton: row
    numberOfOnlinePlayersText: online
    onlineDot: dot
    joinButtonImage: join
    joinButtonRect: join
    entryFeeText: fee
    pointValueText: points
    numberOfPlayersText: seats

    TapArea {
        id: row

        anchors { fill: parent; topMargin: 6; bottomMargin: 6 }
        Accessible.name: `${points.plainText} ${seats.plainText} ${fee.plainText}`

        Surface { anchors.fill: parent; color: Theme.cardLight; colorEnd: Theme.card; edgeWidth: 3; lip: 8; shadow: 12 }

        Surface {
            x: 21
            y: 21
            width: 150
            height: parent.height - 50
            radius: Theme.radiusSmall
            color: MYO_Look.accent
            glossy: true
            edgeWidth: 3
            lip: 6

            Icon { anchors.centerIn: parent; side: 84; weight: 1.6; name: "club"; fillColor: Theme.alpha(Theme.text, 0.9) }
        }

        Column {
            x: 198
            y: 24
            width: 228

            Label { id: points; width: parent.width; height: 72; align: Qt.AlignCenter; bold: true; fitted: true; fontSize: Theme.fontTitle; color: Theme.highlight }
            Caption { width: parent.width; height: 44; align: Qt.AlignCenter; fitted: true; key: "MYO_Gameplay_001" }
        }

        Column {
            x: 198 + 228 + 9
            y: 24
            width: 168

            Label { id: seats; width: parent.width; height: 72; align: Qt.AlignCenter; bold: true; fitted: true; fontSize: Theme.fontTitle }
            Caption { width: parent.width; height: 44; align: Qt.AlignCenter; fitted: true; key: "MYO_Lobby_502" }
        }

        Row {
            x: 198
            y: 162
            spacing: 12

            Surface { id: dot; y: 12; width: 24; height: 24; radius: 12 }
            Caption { id: online; height: 48; width: 360; fitted: true }
        }

        Surface {
            id: join

            x: parent.width - width - 27
            y: 60
            width: 282
            height: 114
            radius: Theme.radiusSmall + 6
            color: Theme.green
            glossy: true
            edgeWidth: 3
            lip: 8

            Label { id: fee; x: 18; width: 246; height: 106; align: Qt.AlignCenter; bold: true; fitted: true; color: Theme.inkOn(Theme.green) }
        }
    }
}

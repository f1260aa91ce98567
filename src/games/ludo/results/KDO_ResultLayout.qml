import QtQuick
import QtQuick.Layouts
import Ostrel.Games
import Ostrel.Ludo
import Ostrel.Ui

// The body of the winner and the lost screen. Its children are the picture above the title.
ColumnLayout {
    id: layout

    property alias titleKey: title.key
    property alias amountKey: amountCaption.key
    property color accent
    property color amountColor
    default property alias picture: stage.data

    readonly property alias tableId: tableId
    readonly property alias standings: standings
    readonly property alias scoreHeading: scoreHeading
    readonly property list<ResultPlayerData> rows: [row1, row2, row3, row4]
    readonly property alias amountCard: amountCard
    readonly property alias amount: amount
    readonly property alias again: again
    readonly property alias home: home
    readonly property alias feedback: feedback
    readonly property alias rateUs: rateUs

    anchors { fill: parent; margins: Theme.margin; bottomMargin: 72 }
    spacing: Theme.gap

    Item { id: stage; Layout.fillWidth: true; Layout.fillHeight: true }

    Surface {
        implicitWidth: Math.min(layout.width, Math.max(660, title.implicitWidth + 144))
        implicitHeight: 156
        radius: Theme.radiusLarge
        color: layout.accent
        glossy: true
        edgeWidth: 4
        lip: 10
        shadow: 42
        shadowColor: Theme.alpha(layout.accent, 0.5)
        Layout.alignment: Qt.AlignHCenter

        Heading { id: title; x: 60; width: parent.width - 120; height: 146; align: Qt.AlignCenter; fitted: true; fontSize: Theme.fontHuge; color: Theme.inkOn(layout.accent) }
    }

    Row {
        spacing: 9
        Layout.alignment: Qt.AlignHCenter

        Caption { height: 48; key: "KDO_Hud_511" }
        Caption { id: tableId; width: Math.min(implicitWidth, 780); height: 48; bold: true; fitted: true; color: Theme.text }
    }

    Card {
        id: standings

        sunken: true
        padding: Theme.gap
        spacing: Theme.gapSmall

        Item {
            implicitHeight: 48
            Layout.fillWidth: true

            Caption { x: 144; height: 48; key: "Result_502" }
            Caption { id: scoreHeading; x: winnings.x - width; width: 180; height: 48; key: "Result_503"; align: Qt.AlignHCenter }
            Caption { id: winnings; x: parent.width - width - Theme.gapLarge; width: 228; height: 48; key: "Result_504"; align: Qt.AlignRight }
        }

        ResultRow { id: row1 }
        ResultRow { id: row2 }
        ResultRow { id: row3 }
        ResultRow { id: row4 }
    }

    Card {
        id: amountCard

        sunken: true
        spacing: 0

        Label { id: amountCaption; align: Qt.AlignHCenter; color: Theme.textMuted }
        Heading { id: amount; align: Qt.AlignHCenter; fitted: true; fontSize: Theme.fontHuge; color: layout.amountColor }
    }

    PlayAgainButton { id: again; Layout.topMargin: Theme.gap }

    ButtonRow {
        Button { id: home; icon: "house"; key: "Home_001"; kind: Button.Secondary; color: KDO_Look.accent }
        Button { id: feedback; icon: "message-square-text"; key: "Result_505"; kind: Button.Outline }
        Button { id: rateUs; visible: false; icon: "star"; key: "Confirmation_040"; kind: Button.Outline }
    }
}

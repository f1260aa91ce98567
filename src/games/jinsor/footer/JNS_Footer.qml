import QtQuick
import QtQuick.Layouts
import Ostrel.Core
import Ostrel.Jinsor
import Ostrel.Ui

// The stake with minus, plus and chips, the bet button, or the cash-out button while a bet flies.
JNS_FooterView {
    id: footer

    amountInput: amount
    infoText: info
    cashoutText: cashout.label
    betText: bet.label
    plusIcon: plus.face
    minusIcon: minus.face
    plusButton: plus
    minusButton: minus
    betButton: bet
    cashoutButton: cashout
    cashoutLoader: MVK_ButtonLoader { button: cashout }
    betGroup: betting
    cashoutGroup: cashingOut
    chipContainer: chips
    chipTemplate: Component { JNS_Chip { } }

    implicitHeight: 420

    Surface {
        anchors.fill: parent
        radius: Theme.radius
        color: Theme.card
        colorEnd: Theme.groundLight
        edgeWidth: 2
        shadow: 18
    }

    ColumnLayout {
        id: betting

        anchors { fill: parent; margins: Theme.gap }
        spacing: Theme.gapSmall

        RowLayout {
            spacing: Theme.gap
            Layout.fillWidth: true

            IconButton { id: minus; icon: "minus"; key: "JNS_Screen_506" }
            Field {
                id: amount

                contentType: Field.Decimal
                characterLimit: 9
                centered: true
                Layout.fillWidth: true
            }
            IconButton { id: plus; icon: "plus"; key: "JNS_Screen_507" }
        }

        Row { id: chips; spacing: Theme.gapSmall; Layout.alignment: Qt.AlignHCenter }

        Button { id: bet; kind: Button.Primary; icon: "plane-takeoff"; Layout.fillWidth: true }
    }

    ColumnLayout {
        anchors { fill: parent; margins: Theme.gap }
        spacing: Theme.gap

        Item { Layout.fillHeight: true }

        Label { id: info; color: Theme.highlight; align: Qt.AlignHCenter; Layout.fillWidth: true }

        Item {
            id: cashingOut

            visible: false
            implicitHeight: 180
            Layout.fillWidth: true

            Button {
                id: cashout

                anchors.fill: parent
                kind: Button.Highlight
                icon: "hand-coins"
                fontSize: Theme.fontTitle
            }
        }

        Item { Layout.fillHeight: true }
    }
}

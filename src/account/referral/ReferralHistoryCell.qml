import QtQuick
import Ostrel.Account
import Ostrel.Core
import Ostrel.Ui

OSG_ReferralHistoryCellView {
    countryImage: flag
    userIdText: user
    dateAndTimeText: date
    amountText: amount
    infoIcon: info
    viewButton: area

    TapArea {
        id: area

        anchors.fill: parent
        disabledOpacity: 1
        Accessible.name: user.plainText

        HistoryPlate { }
        Icon { id: flag; x: Theme.gap; anchors.verticalCenter: parent.verticalCenter; side: 42 }
        Label { id: user; x: 108; width: info.x - x; height: parent.height; fontSize: Theme.fontSmall; fitted: true }
        Icon { id: info; anchors { right: date.left; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter } name: "info"; color: Theme.warning }
        Caption { id: date; anchors.right: amount.left; width: 204; height: parent.height }
        Label {
            id: amount

            anchors { right: parent.right; rightMargin: Theme.gap }
            width: 228
            height: parent.height
            align: Qt.AlignRight
            fitted: true
            bold: true
            color: Theme.highlight
        }
    }
}

import QtQuick
import QtQuick.Layouts
import Ostrel.Account
import Ostrel.Ui

// One balance with its picture and a line about it. Children stand below.
Card {
    id: card

    property alias art: picture.source
    property alias titleKey: title.key
    readonly property alias amount: amountLabel
    readonly property alias note: noteLabel
    readonly property alias infoButton: info

    padding: Theme.gap
    spacing: Theme.gapSmall

    RowLayout {
        spacing: Theme.gap

        Picture { id: picture; Layout.preferredWidth: 192; Layout.preferredHeight: 192 }
        ColumnLayout {
            spacing: 0

            Label { id: title; bold: true; fitted: true }
            Label { id: amountLabel; fontSize: Theme.fontHuge; bold: true; fitted: true; color: Theme.highlight; Layout.topMargin: -Theme.gapSmall }
            Caption { id: noteLabel; color: Theme.text; Layout.topMargin: -6; Layout.rightMargin: -Theme.target }
        }
        IconButton { id: info; kind: Button.Plain; icon: "info"; key: "Wallet_502"; Layout.alignment: Qt.AlignTop; Layout.margins: -Theme.gapSmall }
    }
}

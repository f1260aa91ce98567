import QtQuick
import QtQuick.Layouts
import Ostrel.Account
import Ostrel.Ui

// The part of the winnings that a form can draw on.
Card {
    property alias art: picture.source
    property alias key: title.key
    readonly property alias figure: amount

    padding: Theme.gap
    color: Theme.mix(Theme.cardLight, Theme.accent, 0.6)

    RowLayout {
        spacing: Theme.gapLarge

        Picture { id: picture; Layout.preferredWidth: 192; Layout.preferredHeight: 192 }
        ColumnLayout {
            spacing: 0

            Label { id: title; fitted: true }
            Label { id: amount; fontSize: Theme.fontHuge; bold: true; fitted: true; color: Theme.highlight }
        }
    }
}

import QtQuick
import Ostrel.Jinsor
import Ostrel.Ui

// A crash of the strip; its colour says how high it went.
JNS_RoundHistoryCellView {
    id: cell

    infoButton: tap
    crashValueText: value

    width: 150
    height: 100
    visible: false

    TapArea {
        id: tap

        anchors.fill: parent
        Accessible.name: value.plainText

        // Drawn, not painted: every crash has a colour of its own, and painted pictures are kept for reuse.
        Rectangle { anchors.fill: parent; anchors.margins: 8; radius: height / 2; antialiasing: true; color: Theme.well; border.width: 2; border.color: Theme.alpha(value.color, 0.6) }
        Label { id: value; anchors.fill: parent; align: Qt.AlignCenter; bold: true; fitted: true; fontSize: Theme.fontSmall }
    }
}

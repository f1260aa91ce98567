import QtQuick
import Ostrel.Jinsor
import Ostrel.Ui

// One bet of the round. Green once cashed out, red when the round crashed on it.
JNS_AllBetsCellView {
    id: row

    avatarImage: avatar
    highlightImage: highlight
    nameText: name
    betAmountText: stake
    cashoutAmountText: paid
    multiplierText: multiplier
    multiplierBadge: badge
    isMyPlayer: pinned

    // The own row, pinned above the list.
    property bool pinned: false

    height: 80

    Surface {
        anchors.fill: parent
        anchors.topMargin: 4
        anchors.bottomMargin: 4
        radius: Theme.radiusSmall
        color: row.pinned ? Theme.mix(Theme.cardLight, JNS_GameplayAssets.accent, 0.35) : Theme.cardLight
        edgeWidth: row.pinned ? 3 : 0
        edgeColor: Theme.highlight
    }

    Rectangle {
        id: highlight

        property color tone: Qt.rgba(0, 1, 0, 1)

        anchors.fill: parent
        anchors.topMargin: 4
        anchors.bottomMargin: 4
        radius: Theme.radiusSmall
        visible: false
        // The frame takes the tone as it is; the fill is faint so that the row stays legible.
        color: Theme.alpha(tone, 0.28)
        border.color: tone
        border.width: 3
    }

    Avatar { id: avatar; x: 18; anchors.verticalCenter: parent.verticalCenter; side: 54; ringColor: row.pinned ? Theme.gold : Theme.edge }
    Label { id: name; x: 96; width: 300; height: parent.height; fitted: true; fontSize: Theme.fontSmall }
    Label { id: stake; x: 400; width: 220; height: parent.height; fitted: true; fontSize: Theme.fontSmall; align: Qt.AlignRight | Qt.AlignVCenter }

    Surface {
        id: badge

        x: 660
        anchors.verticalCenter: parent.verticalCenter
        height: 48
        radius: height / 2
        visible: false
        color: Theme.green

        Label { id: multiplier; anchors.centerIn: parent; fontSize: Theme.fontSmall; bold: true; color: Theme.inkOn(Theme.green) }
    }

    Label { id: paid; x: parent.width - width - 24; width: 230; height: parent.height; fitted: true; fontSize: Theme.fontSmall; bold: true; color: Theme.highlight; align: Qt.AlignRight | Qt.AlignVCenter }
}

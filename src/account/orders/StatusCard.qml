import QtQuick
import QtQuick.Layouts
import Ostrel.Account
import Ostrel.Core
import Ostrel.Ui

// Children are further buttons, beside the okay button.
OSG_StatusCard {
    id: card

    required property MVK_PanelView popup
    property alias titleKey: frame.titleKey
    property alias processingKey: status.key
    readonly property alias panel: frame.panel
    default property alias buttons: extras.data

    anchors.fill: parent
    statusText: status
    detailsText: details
    closeButton: frame.closeButton
    okayButton: okay
    processingMark: waiting
    outcomeMark: outcome
    confettiParticle: confetti

    data: [
        DialogFrame {
            id: frame
            closable: false
            spacing: Theme.gap
            backdrop.opacity: card.popup.reveal

            Item {
                Layout.fillWidth: true
                Layout.preferredHeight: card.width > card.height ? 216 : 360

                Picture {
                    id: waiting
                    anchors.fill: parent
                    source: Qt.resolvedUrl("art/processing.svg")

                    Spinner { anchors.centerIn: parent; side: 0.72 * parent.height; visible: parent.visible }
                }
                Picture { id: outcome; anchors.fill: parent }
            }
            Label { id: status; fontSize: Theme.fontLarge; bold: true; align: Qt.AlignHCenter; visible: text !== "" }
            Caption { key: "Status_501"; align: Qt.AlignHCenter; visible: !frame.closeButton.visible }
            Card {
                sunken: true
                visible: details.text !== ""

                Label { id: details; Layout.fillWidth: false; Layout.maximumWidth: frame.panel.width - 168; Layout.alignment: Qt.AlignHCenter }
            }
            RowLayout {
                id: extras
                spacing: Theme.gap
                visible: frame.closeButton.visible
                layoutDirection: Qt.RightToLeft

                Button { id: okay; key: "Common_003"; visible: false; Layout.fillWidth: true }
            }
        },
        Confetti { id: confetti; anchors.fill: parent }
    ]
}

import QtQuick
import QtQuick.Layouts
import Ostrel.Core
import Ostrel.Shell
import Ostrel.Ui

OSG_HelpDeskPopupView {
    id: popup

    animationType: PanelAnimation.SLIDE_IN_RIGHT
    contentRect: frame.panel
    closeButton: frame.closeButton
    chatButton: chat
    mailButton: mail
    feedbackInputField: entry
    sendButton: send
    sendButtonLoader: MVK_ButtonLoader { button: send }

    component Channel: TapArea {
        id: channel

        property alias icon: glyph.name
        property alias color: disc.color
        property alias key: title.key
        property alias hintKey: hint.key

        implicitHeight: 312
        label: title
        Accessible.name: title.plainText

        Surface { anchors.fill: parent; color: Theme.cardLight; edgeWidth: 3; lip: 8; shadow: 18 }
        Surface {
            id: disc
            anchors.horizontalCenter: parent.horizontalCenter
            y: 30
            width: 132
            height: 132
            radius: 66
            glossy: true
            edgeWidth: 3

            Icon { id: glyph; anchors.centerIn: parent; side: 72; color: Theme.inkOn(disc.color) }
        }
        Heading { id: title; x: Theme.gap; y: 171; width: parent.width - 2 * x; height: 66; align: Qt.AlignHCenter; fitted: true }
        Caption { id: hint; x: title.x; y: 234; width: title.width; height: 48; align: Qt.AlignHCenter; fitted: true }
    }

    PageFrame {
        id: frame
        titleKey: "HelpDesk_501"
        backdrop.opacity: popup.reveal

        Picture { source: "art/headset.svg"; Layout.fillWidth: true; Layout.fillHeight: true; Layout.preferredHeight: 300 }
        Heading { key: "HelpDesk_502"; fontSize: Theme.fontTitle; align: Qt.AlignHCenter; Layout.topMargin: -Theme.gap }
        ButtonRow {
            Channel { id: chat; icon: "messages-square"; color: Theme.green; key: "HelpDesk_001"; hintKey: "HelpDesk_503" }
            Channel { id: mail; icon: "mail"; color: Theme.gold; key: "HelpDesk_504"; hintKey: "HelpDesk_505" }
        }
        Card {
            Heading { key: "Feedback_501" }
            FeedbackField { id: entry }
            Button { id: send; icon: "send"; key: "Feedback_504" }
        }
    }
}

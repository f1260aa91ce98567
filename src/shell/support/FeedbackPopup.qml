import QtQuick
import QtQuick.Layouts
import Ostrel.Core
import Ostrel.Shell
import Ostrel.Ui

// A game opens it in its own colour through an `MVK_PanelSkin`.
OSG_FeedbackPopupView {
    id: popup

    property alias accent: frame.accent

    animationType: PanelAnimation.PUNCH
    contentRect: frame.panel
    closeButton: frame.closeButton
    feedbackInputField: entry
    sendButton: send
    sendButtonLoader: MVK_ButtonLoader { button: send }

    DialogFrame {
        id: frame
        titleKey: "Feedback_501"
        backdrop.opacity: popup.reveal

        // A landscape screen has no room for it.
        Picture { source: "art/feedback.svg"; visible: popup.height > popup.width; Layout.fillWidth: true; Layout.preferredHeight: 240 }
        Label { key: "Feedback_502"; align: Qt.AlignHCenter }
        FeedbackField { id: entry }
        Button { id: send; icon: "send"; key: "Feedback_504" }
    }
}

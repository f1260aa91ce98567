import QtQuick
import QtQuick.Layouts
import Ostrel.Core
import Ostrel.Shell
import Ostrel.Ui

// A game opens it in its own colour through an `MVK_PanelSkin`.
OSG_ConfirmationPopupView {
    id: popup

    property alias accent: frame.accent

    animationType: PanelAnimation.PUNCH
    contentRect: frame.panel
    headingText: frame.titleLabel
    messageText: message
    footerText: footer
    yesButton: yes
    noButton: no

    DialogFrame {
        id: frame

        closable: false
        backdrop.opacity: popup.reveal

        Label { id: message; align: Qt.AlignHCenter }
        Caption { id: footer; align: Qt.AlignHCenter }

        ButtonRow {
            visible: yes.text !== "" || no.text !== ""

            Button { id: no; kind: Button.Secondary }
            Button { id: yes }
        }
    }
}

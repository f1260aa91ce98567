import QtQuick
import Ostrel.Core
import Ostrel.Shell
import Ostrel.Ui

OSG_InputPopupView {
    id: popup

    animationType: PanelAnimation.PUNCH
    contentRect: frame.panel
    headingText: frame.titleLabel
    messageText: message
    infoText: info
    inputField: entry
    okayButton: okay
    cancelButton: cancel

    DialogFrame {
        id: frame
        closable: false
        backdrop.opacity: popup.reveal

        Label { id: message; align: Qt.AlignHCenter }
        Field { id: entry; capitalization: popup.capitalization }
        Caption { id: info; align: Qt.AlignHCenter }
        ButtonRow {
            Button { id: cancel; kind: Button.Secondary }
            Button { id: okay }
        }
    }
}

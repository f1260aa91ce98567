import QtQuick
import QtQuick.Layouts
import Ostrel.Account
import Ostrel.Core
import Ostrel.Ui

OSG_AadhaarPopupView {
    id: popup

    animationType: PanelAnimation.SLIDE_IN_BOTTOM
    contentRect: frame.panel
    numberTab: first
    otpTab: second
    aadhaarNumberInputField: number
    sendOtpButton: send
    sendOtpButtonLoader: MVK_ButtonLoader { button: send }
    aadhaarNumnberErrorText: problem
    otpInputField: code
    aadhaarNumnberText: sentFor
    verifyButton: verify
    resendButton: resend
    closeButton: frame.closeButton
    otpTimeout: countdown

    SheetFrame {
        id: frame
        titleKey: "KYC_003"
        padding: 0
        panelHeight: 1272
        backdrop.opacity: popup.reveal

        ScrollArea {
            padding: Theme.margin
            spacing: Theme.gap

            Picture { source: "art/aadhaar.svg"; Layout.fillWidth: true; Layout.preferredHeight: 300 }
            ColumnLayout {
                id: first
                spacing: Theme.gapLarge

                Label { key: "Aadhaar_501"; align: Qt.AlignHCenter }
                Field { id: number; titleKey: "Aadhaar_502"; placeholderKey: "Aadhaar_503"; icon: "id-card"; contentType: Field.Digits; characterLimit: 12; letterSpacing: 4 }
            }
            ColumnLayout {
                id: second
                spacing: Theme.gapLarge

                Label { id: sentFor; align: Qt.AlignHCenter }
                CodeEntry { id: code }
            }
            Caption { id: problem; color: Theme.danger; bold: true; fitted: true; align: Qt.AlignCenter; Layout.preferredHeight: 48 }
            Button { id: send; key: "Aadhaar_504"; visible: first.visible }
            Button { id: verify; key: "Aadhaar_505"; visible: second.visible }
            Button { id: resend; kind: Button.Plain; visible: second.visible }
            Caption { key: "Aadhaar_506"; align: Qt.AlignHCenter; visible: first.visible; Layout.topMargin: Theme.gapSmall }
        }
    }
    MVK_Countdown { id: countdown }
}

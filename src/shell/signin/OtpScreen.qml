import QtQuick
import QtQuick.Layouts
import Ostrel.Core
import Ostrel.Shell
import Ostrel.Ui

OSG_OtpScreenView {
    backButton: back
    verifyOtpButton: verify
    verifyButtonLoader: MVK_ButtonLoader { button: verify }
    resendOtpButton: resend
    resendTimerText: secondsLeft
    resendOtpTimer: countdown
    otpInputField: code
    mobileNumberText: page.subtitleLabel
    termsAndConditionsButton: page.termsButton
    privacyPolicyButton: page.privacyButton

    MVK_Countdown { id: countdown }
    SignInPage {
        id: page
        picture: Qt.resolvedUrl("art/message.svg")
        titleKey: "OTP_001"

        CodeEntry { id: code }
        Button { id: verify; key: "OTP_003" }
        Item {
            implicitHeight: Theme.target
            Layout.fillWidth: true
            Layout.topMargin: -Theme.gapSmall

            Label { id: secondsLeft; anchors.centerIn: parent; color: "#81AAEC" }
            Button { id: resend; anchors.centerIn: parent; kind: Button.Highlight; compact: true; icon: "rotate-cw"; key: "OTP_004" }
        }
    }
    IconButton { id: back; x: Theme.gapLarge; y: 66; icon: "chevron-left"; Accessible.name: "Back" }
}

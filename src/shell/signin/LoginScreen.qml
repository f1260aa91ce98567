import QtQuick
import QtQuick.Layouts
import Ostrel.Core
import Ostrel.Shell
import Ostrel.Ui

OSG_LoginScreenView {
    phoneInput: phone
    dialingCodeDropdown: countries
    loginButton: login
    loginButtonLoader: MVK_ButtonLoader { button: login }
    contactUsButton: contact
    termsAndConditionsButton: page.termsButton
    privacyPolicyButton: page.privacyButton

    SignInPage {
        id: page
        picture: Qt.resolvedUrl("art/games.svg")
        titleKey: "Login_501"
        subtitleLabel.key: "Login_502"

        RowLayout {
            spacing: 18

            DropDown { id: countries; fontSize: Theme.fontLarge; Layout.preferredWidth: 288 }
            Field {
                id: phone
                contentType: Field.Digits
                characterLimit: 10
                letterSpacing: 4
                placeholderKey: editing ? "" : "Login_503"
            }
        }
        Button { id: login; key: "Login_504" }
        Button { id: contact; kind: Button.Plain; icon: "headset"; key: "Login_506"; Layout.topMargin: -Theme.gapSmall }
    }
}

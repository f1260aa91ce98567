import QtQuick
import QtQuick.Layouts
import Ostrel.Account
import Ostrel.Ui

OSG_ProfilePopupView {
    id: popup

    component Menu: Card {
        color: Theme.card
        padding: Theme.gap
        spacing: 0
    }
    component Link: TapArea {
        property alias icon: row.icon
        property alias key: row.key
        property alias color: row.color
        readonly property alias status: status

        Layout.fillWidth: true
        Accessible.name: row.label.plainText

        ProfileRow { id: row; anchors.fill: parent }
        Label { id: status; anchors { right: arrow.left; rightMargin: Theme.gapSmall } height: parent.height; bold: true }
        Icon { id: arrow; anchors { right: parent.right; verticalCenter: parent.verticalCenter } name: "chevron-right"; color: Theme.textMuted }
    }
    component Setting: ProfileRow {
        id: setting

        readonly property alias toggle: toggle

        color: Theme.blue
        Layout.fillWidth: true

        Switch { id: toggle; anchors.right: parent.right; width: 252; fontSize: Theme.fontSmall; Accessible.name: setting.label.plainText }
    }

    avatarImage: avatar
    countryFlagImage: flag
    nameText: name
    usernameText: username
    mobileNoText: mobile
    emailText: email
    countryNameText: country
    kycStatusText: kyc.status
    rankText: rank.label
    rankObject: rank
    statistics: strip
    soundButton: sound.toggle
    vibrationButton: vibration.toggle
    landscapeButton: landscape.toggle
    languageButton: languages
    languageObject: language
    editButton: edit
    kycButton: kyc
    gameHistoryButton: games
    transactionHistoryButton: transactions
    referralHistoryButton: referrals
    helpAndSupportButton: help
    termsAndConditionsButton: terms
    privacyPolicyButton: privacy
    aboutUsButton: about
    refundAndCancellationButton: refunds
    fairPlayButton: fairPlay
    responsibleGamingButton: responsible
    safeAndSecureButton: safe
    clearCacheButton: cache
    logoutButton: logout

    TabPage {
        panelView: popup
        tab: "profile"
        titleKey: "Profile_501"
        padding: 0

        ScrollArea {
            padding: Theme.gapLarge
            spacing: Theme.gap

            Card {
                RowLayout {
                    spacing: Theme.gapLarge

                    Avatar {
                        id: avatar

                        side: 216

                        Badge { id: rank; anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.bottom } color: Theme.gold }
                    }
                    ColumnLayout {
                        spacing: 0

                        Heading { id: name; fitted: true; fontSize: Theme.fontTitle }
                        Caption { id: username; fitted: true }
                        Caption { id: mobile; fitted: true }
                        Caption { id: email; fitted: true; visible: text !== "" }
                        RowLayout {
                            spacing: Theme.gapSmall

                            Icon { id: flag; side: 30 }
                            Caption { id: country; fitted: true; color: Theme.text; Layout.fillWidth: true }
                        }
                    }
                    IconButton { id: edit; icon: "pencil"; key: "EditProfile_501"; kind: Button.Highlight; Layout.alignment: Qt.AlignTop }
                }
            }
            StatisticsStrip { id: strip }
            Menu {
                Link { id: kyc; icon: "id-card"; key: "Profile_505"; color: Theme.gold }
                Link { id: games; icon: "gamepad-2"; key: "GameHistory_501" }
                Link { id: transactions; icon: "receipt-text"; key: "TransactionHistory_501" }
                Link { id: referrals; icon: "users"; key: "ReferAndEarn_506" }
            }
            Menu {
                ProfileRow {
                    id: language

                    icon: "languages"
                    key: "Settings_504"
                    color: Theme.blue
                    Layout.fillWidth: true

                    Tabs { id: languages; anchors.right: parent.right; width: 432; texts: ["English", "हिन्दी"] }
                }
                Setting { id: sound; icon: "volume-2"; key: "Settings_501" }
                Setting { id: vibration; icon: "vibrate"; key: "Settings_502" }
                Setting { id: landscape; icon: "rotate-cw-square"; key: "Settings_503" }
            }
            Menu {
                Link { id: help; icon: "headset"; key: "Profile_506"; color: Theme.green }
                Link { id: about; icon: "info"; key: "Profile_016" }
                Link { id: terms; icon: "file-text"; key: "Profile_015" }
                Link { id: privacy; icon: "lock"; key: "Profile_014" }
                Link { id: refunds; icon: "undo-2"; key: "Profile_019" }
                Link { id: fairPlay; icon: "scale"; key: "Profile_026" }
                Link { id: responsible; icon: "heart-handshake"; key: "Profile_028" }
                Link { id: safe; icon: "shield-check"; key: "Profile_027" }
            }
            Menu {
                Link { id: cache; icon: "eraser"; key: "Confirmation_081"; color: Theme.edge }
                Link { id: logout; icon: "log-out"; key: "Profile_507"; color: Theme.red }
            }
        }
    }
}

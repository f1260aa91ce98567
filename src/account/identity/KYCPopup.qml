import QtQuick
import QtQuick.Layouts
import Ostrel.Account
import Ostrel.Core
import Ostrel.Ui

OSG_KYCPopupView {
    id: popup

    animationType: PanelAnimation.SLIDE_IN_BOTTOM
    contentRect: frame.panel
    closeButton: frame.closeButton
    panCardButton: pan
    aadhaarCardButton: aadhaar
    voterIdButton: voter
    drivingLicenceButton: licence

    SheetFrame {
        id: frame
        titleKey: "KYC_501"
        padding: 0
        backdrop.opacity: popup.reveal

        ScrollArea {
            padding: Theme.margin
            spacing: Theme.gap

            RowLayout {
                spacing: Theme.gap

                Picture { source: "art/shield.svg"; Layout.preferredWidth: 216; Layout.preferredHeight: 216 }
                Label { key: "KYC_502"; Layout.fillWidth: true }
            }
            ButtonRow {
                OptionTile { id: aadhaar; art: Qt.resolvedUrl("art/aadhaar.svg"); key: "KYC_003"; hintKey: "KYC_503" }
                OptionTile { id: pan; art: Qt.resolvedUrl("art/pan.svg"); key: "KYC_002"; hintKey: "KYC_504" }
            }
            ButtonRow {
                OptionTile { id: voter; art: Qt.resolvedUrl("art/voter.svg"); key: "KYC_004"; hintKey: "KYC_504" }
                OptionTile { id: licence; art: Qt.resolvedUrl("art/licence.svg"); key: "KYC_005"; hintKey: "KYC_504" }
            }
        }
    }
}

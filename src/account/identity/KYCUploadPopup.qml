import QtQuick
import QtQuick.Layouts
import Ostrel.Account
import Ostrel.Core
import Ostrel.Ui

OSG_KYCUploadPopupView {
    id: popup

    animationType: PanelAnimation.SLIDE_IN_BOTTOM
    contentRect: frame.panel
    documentImage: picture
    headingText: frame.titleLabel
    imageHeaderText: request
    closeButton: frame.closeButton
    selectImageButton: files
    capturedImageButton: camera
    uploadButton: upload
    removeImageButton: remove
    infoGroup: hint

    SheetFrame {
        id: frame
        padding: 0
        backdrop.opacity: popup.reveal

        ScrollArea {
            padding: Theme.margin

            Label { id: request; bold: true; align: Qt.AlignHCenter }
            Well {
                implicitHeight: 612
                Layout.fillWidth: true

                ColumnLayout {
                    id: hint
                    anchors { fill: parent; margins: Theme.margin }
                    spacing: Theme.gap

                    Picture { source: "art/scan.svg"; Layout.fillWidth: true; Layout.fillHeight: true }
                    Caption { key: "KYCUpload_501"; align: Qt.AlignHCenter }
                }
                Picture { id: picture; anchors { fill: parent; margins: Theme.gap } }
                IconButton { id: remove; x: parent.width - width - 6; y: 6; kind: Button.Danger; icon: "trash-2"; key: "KYCUpload_502" }
            }
            ButtonRow {
                Button { id: files; kind: Button.Secondary; icon: "image"; key: "KYCUpload_503" }
                Button { id: camera; kind: Button.Secondary; icon: "camera"; key: "KYCUpload_504" }
            }
            Button { id: upload; icon: "upload"; key: "KYCUpload_505" }
        }
    }
}

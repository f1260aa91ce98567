import QtQuick
import Ostrel.Core
import Ostrel.Shell
import Ostrel.Ui

OSG_WebViewPopupView {
    id: popup

    animationType: PanelAnimation.SLIDE_IN_RIGHT
    contentRect: frame.panel
    headerText: frame.titleLabel
    closeButton: frame.closeButton
    progressText: percent
    progressBar: bar
    loadingObject: loading
    referenceRect: framed
    fullScreenRect: whole

    PageFrame { id: frame; backdrop.opacity: popup.reveal }
    // The header stays above a full-screen page too: a desktop has no back key to leave it by.
    Item {
        id: whole
        parent: frame.panel
        anchors { fill: parent; topMargin: frame.header.height }

        Well {
            anchors { fill: parent; margins: Theme.gap }

            Item { id: framed; anchors { fill: parent; margins: Theme.gapSmall } }
        }
        Column {
            id: loading
            anchors.centerIn: parent
            width: 600
            spacing: Theme.gap

            Spinner { anchors.horizontalCenter: parent.horizontalCenter; side: 144 }
            Heading { width: parent.width; key: "WebView_501"; align: Qt.AlignHCenter }
            ProgressBar { id: bar; width: parent.width }
            Heading { id: percent; width: parent.width; align: Qt.AlignHCenter; color: Theme.highlight }
        }
    }
}

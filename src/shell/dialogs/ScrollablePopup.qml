import QtQuick
import QtQuick.Layouts
import Ostrel.Core
import Ostrel.Shell
import Ostrel.Ui

OSG_ScrollablePopupView {
    id: popup

    animationType: PanelAnimation.PUNCH
    contentRect: frame.panel
    headingText: frame.titleLabel
    yesButton: yes
    noButton: no
    consentButton: consent
    paragraphsRect: paragraphs
    paragraphTemplate: OSG_ScrollablePopupCellView {
        width: paragraphs.width
        height: paragraph.height
        cellText: paragraph
        textRect: paragraph
        Label { id: paragraph; width: parent.width }
    }

    DialogFrame {
        id: frame
        closable: false
        panelHeight: Math.min(naturalHeight, 1440)
        backdrop.opacity: popup.reveal

        Well {
            implicitHeight: page.contentLength + 2 * Theme.gapSmall
            Layout.fillWidth: true
            Layout.fillHeight: true

            ScrollArea {
                id: page
                anchors { fill: parent; margins: Theme.gapSmall }
                padding: Theme.gap

                Column { id: paragraphs; spacing: Theme.gap; Layout.fillWidth: true }
            }
        }
        TickBox { id: consent; fontSize: Theme.fontSmall }
        ButtonRow {
            Button { id: no; kind: Button.Secondary }
            Button { id: yes }
        }
    }
}

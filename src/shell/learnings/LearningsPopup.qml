import QtQuick
import QtQuick.Layouts
import Ostrel.Core
import Ostrel.Shell
import Ostrel.Ui

// A game opens it in its own colour through an `MVK_PanelSkin`.
OSG_LearningsPopupView {
    id: popup

    property alias accent: frame.accent

    animationType: PanelAnimation.PUNCH
    contentRect: frame.panel
    closeButton: frame.closeButton
    listScroller: list

    DialogFrame {
        id: frame
        titleKey: "Learnings_501"
        backdrop.opacity: popup.reveal

        Label { key: "Learnings_502"; visible: !list.emptyLabel.visible; color: Theme.textMuted; align: Qt.AlignHCenter }
        RecyclingList {
            id: list

            spacing: Theme.gap
            emptyKey: "Learnings_503"
            emptyIcon: "book-open"
            cellTemplate: LearningsCell { }
            // Room for the empty look's picture, which a list shorter than twice its size leaves out.
            Layout.minimumHeight: emptyLabel.visible ? 480 : 0
        }
    }
}

import QtQuick
import QtQuick.Layouts
import Ostrel.Ludo
import Ostrel.Ui

KDO_OngoingSearchView {
    activeMatchList: [row1, row2, row3, row4, row5, row6]
    closeButton: frame.closeButton
    loadingObject: spinner
    noDataObject: nobody

    PageFrame {
        id: frame

        accent: KDO_Look.accent
        titleKey: "KDO_OngoingSearch_503"
        spacing: Theme.gap

        RowLayout {
            spacing: Theme.gap
            Layout.fillHeight: false

            Picture { source: "qrc:/bundles/ludo/art/lookout.svg"; Layout.preferredWidth: 264; Layout.preferredHeight: 264 }
            Label { key: "KDO_OngoingSearch_504"; Layout.fillWidth: true }
        }

        ScrollArea {
            spacing: Theme.gap

            KDO_OngoingGameItem { id: row1 }
            KDO_OngoingGameItem { id: row2 }
            KDO_OngoingGameItem { id: row3 }
            KDO_OngoingGameItem { id: row4 }
            KDO_OngoingGameItem { id: row5 }
            KDO_OngoingGameItem { id: row6 }
        }
    }

    Spinner { id: spinner; anchors.centerIn: parent }
    EmptyState { id: nobody; anchors.centerIn: parent; visible: false; icon: "users"; key: "KDO_OngoingSearch_505"; hintKey: "KDO_OngoingSearch_506" }
}

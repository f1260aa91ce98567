import QtQuick
import QtQuick.Layouts
import Ostrel.Ui
import Ostrel.Rummy

// How points Rummy is played, a page a tab.
MYO_RulePopupView {
    id: popup

    ruleToggles: [tab0, tab1, tab2, tab3]
    ruleTogglesTitleText: [tab0.title, tab1.title, tab2.title, tab3.title]
    rulePanels: [page0, page1, page2, page3]
    closeButton: close

    component Tab: ToggleBase {
        id: tab

        property alias title: caption

        group: tabs
        implicitWidth: Math.max(260, caption.implicitWidth + 2 * Theme.gapLarge)
        implicitHeight: Theme.target
        Accessible.role: Accessible.PageTab
        Accessible.name: caption.plainText

        Surface {
            anchors.fill: parent
            radius: Theme.radiusSmall + 6
            color: tab.isOn ? MYO_Look.gold : Theme.cardLight
            edgeWidth: 2
        }
        Label { id: caption; anchors.fill: parent; align: Qt.AlignCenter; bold: true; fitted: true }
    }

    component Page: ScrollArea {
        property alias key: body.key

        Layout.fillWidth: true
        Layout.fillHeight: true
        visible: false
        padding: Theme.gap

        Label { id: body; width: parent.width; color: Theme.text }
    }

    ToggleGroup { id: tabs }

    Rectangle { anchors.fill: parent; color: Theme.alpha(Theme.ground, 0.7) }

    Surface {
        x: (popup.width - width) / 2
        y: (popup.height - height) / 2
        width: Math.min(1500, popup.width - 2 * Theme.margin)
        height: Math.min(920, popup.height - 2 * Theme.gap)
        radius: Theme.radiusLarge
        color: Theme.card
        edgeColor: MYO_Look.gold
        edgeWidth: 4

        ColumnLayout {
            anchors { fill: parent; margins: Theme.gap }
            spacing: Theme.gap

            RowLayout {
                Layout.fillWidth: true

                Heading { key: "MYO_Rules_501"; Layout.fillWidth: true }
                IconButton { id: close; icon: "x"; key: "Common_003" }
            }

            Row {
                spacing: Theme.gapSmall

                Tab { id: tab0; title.key: "MYO_Rules_502" }
                Tab { id: tab1; title.key: "MYO_Rules_503" }
                Tab { id: tab2; title.key: "MYO_Rules_504" }
                Tab { id: tab3; title.key: "MYO_Rules_505" }
            }

            Page { id: page0; key: "MYO_Rules_506" }
            Page { id: page1; key: "MYO_Rules_507" }
            Page { id: page2; key: "MYO_Rules_508" }
            Page { id: page3; key: "MYO_Rules_509" }
        }
    }
}

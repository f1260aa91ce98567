import QtQuick
import Ostrel.Platform
import Ostrel.Ui

// A page that a tab of the footer opens. It has no back button: the footer leads away from it.
Item {
    id: page

    required property Item panelView
    required property string tab
    property alias titleKey: frame.titleKey
    property alias padding: frame.padding
    default property alias content: frame.content

    anchors.fill: parent

    Background { }
    Item {
        anchors { fill: parent; bottomMargin: footer.height - frame.padding }

        PageFrame { id: frame; closable: false; padding: Theme.gapLarge; spacing: Theme.gap }
    }
    InputBlocker { anchors.fill: footer }
    Embedded {
        id: footer

        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 168
        name: "Footer"
        settings: ({ panelView: page.panelView, currentTab: page.tab })
    }
}

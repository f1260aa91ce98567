import QtQuick
import Ostrel.Core
import Ostrel.Ui

MVK_PanelManagerView {
    versionText: version
    transformLayers: [screens, popups, dialogs, notification, blocker]

    Item { id: screens; anchors.fill: parent }
    Item { id: popups; anchors.fill: parent }
    Item { id: dialogs; anchors.fill: parent }
    Item { id: notification; anchors.fill: parent }
    Item { id: blocker; anchors.fill: parent }

    Label {
        id: version
        anchors { right: parent.right; bottom: parent.bottom; rightMargin: 12 }
        opacity: 0.35
    }
}

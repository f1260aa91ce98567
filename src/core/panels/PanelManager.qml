import QtQuick
import Ostrel.Core
import Ostrel.Ui

MVK_PanelManagerView {
    // The screens before home leave their bottom edge free for the version.
    readonly property var screensWithVersion: ["LoadingScreen", "SecurityChecksScreen", "LoginScreen", "OtpScreen"]

    versionText: version
    transformLayers: [screens, popups, dialogs, notification, blocker]

    // Until the first screen opens, so that the window is never black.
    Background { visible: screens.children.length === 0 }

    Item { id: screens; anchors.fill: parent }

    Caption {
        id: version

        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.gapSmall }
        visible: screensWithVersion.includes(screens.children[0]?.objectName)
    }

    Item { id: popups; anchors.fill: parent }
    Item { id: dialogs; anchors.fill: parent }
    Item { id: notification; anchors.fill: parent }
    Item { id: blocker; anchors.fill: parent }
}

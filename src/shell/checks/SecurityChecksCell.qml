import QtQuick
import Ostrel.Shell
import Ostrel.Ui

OSG_SecurityChecksCellView {
    id: cell

    property alias icon: glyph.name
    property alias titleKey: title.key
    property string passedKey
    property string failedKey
    property string warningKey: "SecurityChecks_503"
    readonly property alias titleLabel: title
    // Once shown, it stands in place of the caption.
    readonly property alias detailLabel: detail

    // These lists follow the order of the statuses.
    readonly property color tone: [Theme.textMuted, Theme.highlight, Theme.success, Theme.danger, Theme.warning][status]
    readonly property string captionKey: ["SecurityChecks_501", "SecurityChecks_502", passedKey, failedKey, warningKey][status]
    readonly property string mark: ["", "", "check", "x", "minus"][status]

    width: parent.width
    height: 168
    opacity: status === SecurityCheck.Waiting ? 0.55 : 1

    Surface {
        anchors.fill: parent
        color: cell.status === SecurityCheck.Running ? Theme.cardLight : Theme.card
        edgeWidth: 3
        shadow: 18
    }
    Surface {
        x: 30
        anchors.verticalCenter: parent.verticalCenter
        width: 108
        height: 108
        radius: 30
        color: Theme.accent
        glossy: true

        Icon { id: glyph; anchors.centerIn: parent; side: 60 }
    }
    Label { id: title; x: 168; y: 27; width: verdict.x - x - Theme.gap; height: 60; bold: true; fitted: true }
    Caption {
        objectName: "caption"
        anchors.fill: detail
        visible: !detail.visible
        key: cell.captionKey
        color: cell.tone
        fitted: true
    }
    Caption { id: detail; x: title.x; y: 87; width: title.width; height: 51; visible: false; color: cell.tone; fitted: true }
    Spinner { anchors.centerIn: verdict; side: 72; visible: cell.status === SecurityCheck.Running }
    Surface {
        id: verdict
        anchors { right: parent.right; rightMargin: Theme.gapLarge; verticalCenter: parent.verticalCenter }
        width: 72
        height: 72
        color: cell.tone
        scale: cell.mark === "" ? 0 : 1

        Behavior on scale { NumberAnimation { duration: 2 * Theme.quick; easing.type: Easing.OutBack } }
        Icon { anchors.centerIn: parent; name: cell.mark; side: 48; weight: 3.5; color: Theme.ground }
    }
}

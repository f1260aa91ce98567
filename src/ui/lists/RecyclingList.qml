import QtQuick
import QtQuick.Layouts
import Ostrel.Ui

// Give it a `cellTemplate`, and an `emptyKey` and `emptyIcon` that say what is missing.
RecyclingListBase {
    id: list

    property alias emptyKey: emptyText.key
    property alias emptyIcon: emptyGlyph.name
    property alias emptyLabel: emptyText
    property alias barShown: port.barShown

    viewport: port
    loadingLook: spinner
    emptyLook: empty
    spacing: Theme.gapSmall
    implicitHeight: 5 * Theme.target
    Layout.fillWidth: true
    Layout.fillHeight: true
    Accessible.role: Accessible.List

    ScrollViewport { id: port; area: list; barShown: !list.horizontal }

    Spinner { id: spinner; anchors.centerIn: parent; visible: false }

    Column {
        id: empty

        anchors.centerIn: parent
        width: parent.width - 2 * Theme.margin
        spacing: Theme.gap
        visible: false

        Surface {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 192
            height: width
            radius: width / 2
            color: Theme.cardLight
            edgeWidth: 3
            visible: list.height > 2 * height

            Icon { id: emptyGlyph; anchors.centerIn: parent; name: "inbox"; side: 96; weight: 1.75; color: Theme.textMuted }
        }

        Label { id: emptyText; width: parent.width; key: "List_501"; align: Qt.AlignHCenter; color: Theme.textMuted }
    }
}

import QtQuick
import QtQuick.Layouts
import Ostrel.Ui

// What `DialogFrame`, `SheetFrame` and `PageFrame` share. Children are laid out in a column below the header.
Item {
    id: frame

    property color accent: Theme.accent
    property string titleKey
    property string title
    property bool closable: true
    property bool headed: true
    property real padding: Theme.margin
    property alias spacing: body.spacing
    default property alias content: body.data

    // The parts that a view is wired to. `panel` is the one to animate, as `contentRect`.
    readonly property alias panel: panel
    readonly property alias titleLabel: header.titleLabel
    readonly property alias closeButton: header.closeButton
    readonly property alias backdrop: backdrop
    readonly property alias header: header

    // Set by each form.
    property real shownWidth
    property real shownHeight
    property bool standing: false
    property alias ground: ground.data
    readonly property real naturalHeight: body.y + body.implicitHeight + padding

    anchors.fill: parent
    Accessible.role: Accessible.Dialog
    Accessible.name: header.titleLabel.plainText

    Backdrop { id: backdrop }

    // The panel rests at the origin of its place, so animations may move it and a new size does not fight them.
    Item {
        x: (frame.width - panel.width) / 2
        y: (frame.height - panel.height) / (frame.standing ? 1 : 2)
        width: panel.width
        height: panel.height

        Item {
            id: panel

            width: frame.shownWidth
            height: frame.shownHeight

            InputBlocker { id: ground; anchors.fill: parent }

            ColumnLayout {
                id: body

                x: frame.padding
                y: (frame.headed ? header.height : 0) + frame.padding
                width: parent.width - 2 * x
                // Children stay together at the top, unless one of them fills the height.
                height: Math.min(parent.height - y - frame.padding, Layout.maximumHeight)
                spacing: Theme.gapLarge
            }

            FrameHeader {
                id: header

                width: parent.width
                visible: frame.headed
                accent: frame.accent
                closable: frame.closable
                titleLabel.key: frame.titleKey
                titleLabel.text: frame.title
            }
        }
    }
}

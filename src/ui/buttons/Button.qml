import QtQuick
import QtQuick.Layouts
import Ostrel.Ui

ButtonBase {
    id: button

    property alias key: caption.key
    property alias text: caption.text
    property alias fontSize: caption.fontSize
    property alias icon: glyph.name
    property alias iconSide: glyph.side
    property bool captioned: true
    // A compact button is drawn lower than it can be pressed.
    property bool compact: false
    property real padding: flat ? Theme.gap : compact ? Theme.gapLarge : Theme.margin
    property real radius: compact ? Theme.radiusSmall + 6 : Theme.radius
    property color color: [Theme.green, Theme.accent, Theme.gold, Theme.red, Theme.edge, Theme.info][kind]
    property color ink: kind === Button.Plain ? color : flat ? Theme.text : Theme.inkOn(color)
    property alias face: face
    readonly property bool flat: kind === Button.Outline || kind === Button.Plain
    readonly property bool dimmed: !interactable && !busy
    default property alias content: front.data

    label: caption
    implicitWidth: Math.max(Theme.target, caption.implicitWidth + caption.x + 2 * padding)
    implicitHeight: compact || kind === Button.Plain ? Theme.target : 132
    Layout.fillWidth: parent instanceof ColumnLayout && !compact
    Accessible.role: Accessible.Button
    Accessible.name: caption.plainText || icon

    Item {
        id: face

        anchors.centerIn: parent
        width: button.width
        height: button.height - (button.compact ? Theme.gap : 0)
        scale: button.pressed ? 0.96 : 1

        Behavior on scale { NumberAnimation { duration: Theme.quick; easing.type: Easing.OutQuad } }

        Surface {
            id: plate

            readonly property color base: button.dimmed ? Theme.disabled
                                        : button.pressed ? Qt.darker(button.color, 1.15) : button.color

            anchors.fill: parent
            visible: button.kind !== Button.Plain || button.pressed
            radius: button.radius
            color: button.flat ? Theme.alpha(Theme.text, button.pressed ? 0.16 : 0.05) : base
            colorEnd: button.flat ? color : Qt.darker(base, 1.18)
            edgeWidth: button.kind === Button.Plain ? 0 : 3
            lip: button.flat ? 0 : button.compact ? 7 : 10
            glossy: !button.flat && !button.dimmed
            shadow: glossy ? 18 : 0

            Binding on edgeColor { when: button.kind === Button.Outline; value: plate.base }
        }

        Item {
            id: front

            width: face.width
            height: face.height - plate.lip

            Item {
                anchors.centerIn: parent
                width: button.captioned ? caption.x + caption.width : glyph.width
                height: parent.height
                visible: !button.busy

                Icon {
                    id: glyph

                    anchors.verticalCenter: parent.verticalCenter
                    side: caption.fontSize * 1.15
                    weight: 2.5
                    color: caption.color
                }

                Label {
                    id: caption

                    x: button.icon === "" ? 0 : glyph.width + (text === "" ? 0 : 18)
                    width: Math.max(0, Math.min(implicitWidth, button.width - x - 2 * Math.min(button.padding, Theme.gap)))
                    height: parent.height
                    visible: button.captioned
                    fitted: true
                    bold: true
                    fontSize: button.compact || button.kind === Button.Plain ? Theme.fontBody : Theme.fontLarge
                    color: button.dimmed ? Theme.alpha(Theme.textMuted, 0.85) : button.ink
                    Accessible.ignored: true
                }
            }

            // Built at the first wait and kept, hidden, so that a press that waits again builds nothing.
            Loader {
                property bool kept: false

                anchors.centerIn: parent
                active: button.busy || kept
                visible: button.busy
                onLoaded: kept = true
                sourceComponent: Spinner { side: 66; tint: button.ink }
            }
        }

        FocusRing { active: button.activeFocus; radius: button.radius }
    }
}

import QtQuick
import QtQuick.Layouts
import Ostrel.Ui

FieldBase {
    id: field

    // A line above the field that says what it is for.
    property alias titleKey: title.key
    property alias title: title.text
    property alias placeholderKey: placeholder.key
    property alias placeholder: placeholder.text
    property alias icon: glyph.name
    property bool multiLine: false
    property real fontSize: multiLine ? Theme.fontBody : Theme.fontLarge
    property bool bold: !multiLine
    property bool centered: false
    property real letterSpacing: 0
    // Only how the text is shown; `upperCase` changes the text itself.
    property int capitalization: Font.MixedCase
    property color color: Theme.text
    // Children stand inside the field at its right end: a button, an icon.
    default property alias trailing: trailing.data

    readonly property font font: {
        // What the editor shows may differ from the text for a moment, after a refused key.
        const shown = loader.item instanceof Flickable ? loader.item.editor.text : loader.item ? loader.item.text : ""
        const font = Theme.font(fontSize, bold, text + incoming + shown)
        font.letterSpacing = letterSpacing
        font.capitalization = capitalization
        return font
    }

    editor: loader.item instanceof Flickable ? loader.item.editor : loader.item
    placeholderLabel: placeholder
    implicitWidth: 600
    implicitHeight: well.y + (multiLine ? 360 : 132) + errorLine.room
    opacity: interactable ? 1 : 0.55
    Layout.fillWidth: true

    Caption {
        id: title

        x: Theme.gapSmall
        width: parent.width - 2 * x
        bold: true
        visible: text !== ""
    }

    Well {
        id: well

        y: title.text === "" ? 0 : title.height + Theme.gapSmall
        width: parent.width
        height: parent.height - y - errorLine.room
        edgeColor: field.error !== "" ? Theme.danger : field.editing && !field.readOnly ? Theme.highlight : Theme.edge
        edgeWidth: field.editing ? 4 : 3

        Row {
            id: leading

            x: Theme.gapLarge
            height: parent.height
            spacing: 18

            Icon { id: glyph; height: parent.height; visible: name !== ""; color: Theme.textMuted }

            Label {
                height: parent.height
                visible: field.prefix !== ""
                text: field.prefix
                fontSize: field.fontSize
                bold: true
                color: Theme.highlight
            }
        }

        Loader {
            id: loader

            x: leading.x + (field.icon !== "" || field.prefix !== "" ? leading.width + 18 : 0)
            y: field.multiLine ? Theme.gap : 0
            width: trailing.x - x - Theme.gap
            height: parent.height - 2 * y
            clip: true
            enabled: field.interactable
            sourceComponent: field.multiLine ? manyLines : oneLine
        }

        Label {
            id: placeholder

            anchors.fill: loader
            visible: field.text === ""
            fitted: !field.multiLine
            align: field.multiLine ? Qt.AlignTop : field.centered ? Qt.AlignHCenter : Qt.AlignLeft
            color: Theme.alpha(Theme.textMuted, 0.72)
            Accessible.ignored: true
        }

        Row {
            id: trailing

            x: parent.width - width - Theme.gapSmall
            anchors.verticalCenter: parent.verticalCenter
        }
    }

    Caption {
        id: errorLine

        readonly property real room: text === "" ? 0 : implicitHeight + Theme.gapSmall

        x: Theme.gapSmall
        y: parent.height - height
        width: parent.width - 2 * x
        visible: text !== ""
        text: field.error
        color: Theme.danger
    }

    Component {
        id: oneLine

        TextInput {
            font: field.font
            color: field.color
            selectionColor: Theme.accent
            selectByMouse: true
            readOnly: field.readOnly
            activeFocusOnTab: true
            verticalAlignment: TextInput.AlignVCenter
            horizontalAlignment: field.centered ? TextInput.AlignHCenter : TextInput.AlignLeft
            cursorDelegate: Caret {}
            Accessible.role: Accessible.EditableText
            Accessible.name: title.plainText || placeholder.plainText
            onAccepted: field.submit()
        }
    }

    Component {
        id: manyLines

        Flickable {
            id: page

            readonly property Item editor: lines

            contentHeight: lines.height
            boundsBehavior: Flickable.StopAtBounds

            TextEdit {
                id: lines

                width: page.width
                height: Math.max(implicitHeight, page.height)
                font: field.font
                color: field.color
                selectionColor: Theme.accent
                selectByMouse: true
                readOnly: field.readOnly
                activeFocusOnTab: true
                textFormat: TextEdit.PlainText
                wrapMode: TextEdit.Wrap
                cursorDelegate: Caret {}
                Accessible.role: Accessible.EditableText
                Accessible.name: title.plainText || placeholder.plainText
                onCursorRectangleChanged: page.contentY = Math.min(cursorRectangle.top,
                                                                   Math.max(page.contentY, cursorRectangle.bottom - page.height))
            }
        }
    }

    // Qt's own is one unit wide, which is less than a pixel.
    component Caret: Rectangle {
        width: 4
        color: Theme.highlight
        visible: parent.cursorVisible && !parent.readOnly
    }
}

import QtQuick
import Ostrel.Ui

// The open list of a drop-down. It lies on the canvas, so that no popup or scroll area cuts it off.
Item {
    id: holder

    required property var owner

    function present() {
        const canvas = owner.canvas()
        const at = owner.mapToItem(canvas, 0, 0, owner.width, owner.height)
        const above = at.y - Theme.gapSmall - Theme.margin
        const below = canvas.height - at.y - at.height - Theme.gapSmall - Theme.margin
        const wanted = Math.min(owner.count, 7.5) * Theme.target + 2 * Theme.gapSmall
        const down = below >= Math.min(wanted, above)
        sheet.width = Math.min(Math.max(at.width, owner.listWidth), canvas.width - 2 * Theme.gap)
        sheet.height = Math.min(wanted, down ? below : above)
        sheet.x = Math.max(Theme.gap, Math.min(at.x, canvas.width - sheet.width - Theme.gap))
        sheet.y = down ? at.y + at.height + Theme.gapSmall : at.y - Theme.gapSmall - sheet.height
        overlay.parent = canvas
        list.byKeyboard = owner.activeFocus
        list.currentIndex = owner.value
        list.positionViewAtIndex(owner.value, ListView.Center)
        list.forceActiveFocus()
    }

    function close() {
        if (list.byKeyboard)
            owner.forceActiveFocus()
        owner.open = false
    }

    function choose(index) {
        const dropDown = owner
        close()
        dropDown.SetValue(index)
    }

    // The overlay is freed only later, and has left the item that the loader hides.
    Component.onDestruction: overlay.visible = false

    Backdrop {
        id: overlay

        z: 1000
        color: Theme.alpha(Theme.ground, 0.35)
        button.onClicked: holder.close()

        Surface {
            id: sheet

            color: Theme.cardLight
            edgeColor: Theme.edge
            edgeWidth: 3
            shadow: 42

            ListView {
                id: list

                property bool byKeyboard: false

                anchors.fill: parent
                anchors.margins: Theme.gapSmall
                clip: true
                model: holder.owner.count
                reuseItems: true
                boundsBehavior: Flickable.StopAtBounds
                highlightMoveDuration: 0
                Keys.onPressed: event => {
                    byKeyboard = true
                    if (event.key === Qt.Key_Escape)
                        holder.close()
                    else if ([Qt.Key_Return, Qt.Key_Enter, Qt.Key_Space].includes(event.key))
                        holder.choose(currentIndex)
                    else if (event.text !== "")
                        currentIndex = holder.owner.nextStartingWith(event.text, currentIndex)
                    else
                        return
                    event.accepted = true
                }

                delegate: ButtonBase {
                    id: row

                    required property int index
                    readonly property bool chosen: index === holder.owner.value

                    objectName: "option" + index
                    width: list.width
                    height: Theme.target
                    activeFocusOnTab: false
                    label: face.label
                    Accessible.role: Accessible.ListItem
                    Accessible.name: face.label.plainText
                    onClicked: holder.choose(index)

                    Surface {
                        anchors.fill: parent
                        visible: row.pressed || row.ListView.isCurrentItem
                        radius: Theme.radiusSmall
                        color: Theme.accent
                    }

                    OptionFace {
                        id: face

                        x: Theme.gap
                        width: tick.x - x
                        height: parent.height
                        option: holder.owner.optionAt(row.index)
                        label.bold: row.chosen
                    }

                    Icon {
                        id: tick

                        x: parent.width - width - Theme.gapLarge
                        anchors.verticalCenter: parent.verticalCenter
                        visible: row.chosen
                        name: "check"
                        weight: 3
                        side: 48
                        color: Theme.highlight
                    }
                }
            }

            Rectangle {
                x: parent.width - 15
                y: Theme.gapLarge + list.visibleArea.yPosition * (parent.height - 2 * Theme.gapLarge)
                width: 6
                height: list.visibleArea.heightRatio * (parent.height - 2 * Theme.gapLarge)
                radius: 3
                visible: list.visibleArea.heightRatio < 1
                color: Theme.textMuted
            }
        }
    }
}

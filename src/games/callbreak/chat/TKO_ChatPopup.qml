import QtQuick
import QtQuick.Layouts
import Ostrel.Ui
import Ostrel.Callbreak

// Fills the table, so that its cover does. The buttons stand at `corner`, and the panels open above them.
TKO_ChatPopupView {
    id: bar

    property point corner
    property int emojiColumns: 4

    anchors.fill: parent

    component CoolDown: Ring { anchors.centerIn: parent; width: Theme.target; height: Theme.target; fillAmount: 0 }

    component Panel: Surface {
        id: panel

        property real floor

        y: floor - height - Theme.gapSmall
        color: Theme.cardLight
        colorEnd: Theme.card
        edgeWidth: 3
        shadow: 30
        visible: false
        transformOrigin: Item.BottomRight

        NumberAnimation on scale { from: 0.8; to: 1; duration: 160; easing.type: Easing.OutBack; running: panel.visible }
    }

    messageButton: openMessages
    emojiButton: openEmojis
    messageBG: messagePanel
    emojiBG: emojiPanel
    emptyBG: cover
    messageTimeoutFillerImage: messageCoolDown
    emojiTimeoutFillerImage: emojiCoolDown
    messageViewContainer: messages
    emojis: ["😀", "😂", "😎", "😍", "😮", "😢", "😡", "🤔", "👍", "👏", "🙏", "🔥", "🎉", "💪", "😴", "🤞", "😇", "🙈", "💯", "👑"]

    messageViewTemplate: TKO_MessageCellView {
        messageButton: send
        width: 396
        height: Theme.target

        Button { id: send; anchors.fill: parent; kind: Button.Secondary; compact: true }
    }

    Row {
        x: bar.corner.x - width
        y: bar.corner.y
        spacing: Theme.gapSmall

        IconButton { id: openMessages; key: "TKO_Chat_501"; icon: "message-circle-more"; color: TKO_Look.accent; CoolDown { id: messageCoolDown } }
        IconButton { id: openEmojis; key: "TKO_Chat_502"; icon: "smile"; color: TKO_Look.accent; CoolDown { id: emojiCoolDown } }
    }

    ButtonBase {
        id: cover

        anchors.fill: parent
        visible: false

        Rectangle { anchors.fill: parent; color: Theme.alpha(Theme.ground, 0.45) }
    }

    Panel {
        id: messagePanel

        x: bar.corner.x - width
        floor: bar.corner.y
        width: 864
        height: Math.min(list.implicitHeight, 720)

        ScrollArea {
            id: list

            anchors.fill: parent
            padding: Theme.gap

            Grid { id: messages; columns: 2; columnSpacing: Theme.gap; rowSpacing: Theme.gapSmall }
        }
    }

    Panel {
        id: emojiPanel

        x: bar.corner.x - width
        floor: bar.corner.y
        width: grid.width + Theme.margin
        height: grid.height + Theme.margin

        Grid {
            id: grid

            anchors.centerIn: parent
            columns: bar.emojiColumns

            Repeater {
                model: bar.emojis

                TKO_EmojiCellView {
                    id: choice

                    required property int index
                    required property string modelData

                    emojiButton: pick
                    emojiIndex: index + 1
                    width: 144
                    height: 144

                    TapArea {
                        id: pick

                        anchors.fill: parent
                        pressedScale: 0.85
                        Accessible.name: choice.modelData

                        Label { anchors.fill: parent; text: choice.modelData; align: Qt.AlignCenter; fontSize: Theme.fontHuge }
                    }
                }
            }
        }
    }
}

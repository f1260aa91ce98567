import QtQuick
import Ostrel.Ui
import Ostrel.Games

// The chat of a card table. It fills the table, so that its catcher does; the two chat buttons stand at `corner`
// (the top right of their row; a game's scope may hand it on), and the popup slides up from below the table's bottom
// edge.
ChatPopupBase {
    id: chat

    property color accent: Theme.accent
    property bool catcher: true

    anchors.fill: parent
    listScroller: list
    chatPopupRect: popup
    toggleRect: highlight
    messagePopupButton: openMessages
    emojiPopupButton: openEmojis
    chatClosePopupButton: close
    chatPopupBackgroundButton: catcher ? cover : null
    textButton: messageTab
    emojiButton: emojiTab
    textButtonText: messageTab.caption
    emojiButtonText: emojiTab.caption
    messageTimeoutFillerImage: messageCoolDown
    emojiTimeoutFillerImage: emojiCoolDown

    component CoolDown: Ring { anchors.centerIn: parent; width: Theme.target; height: Theme.target; fillAmount: 0 }

    component Tab: TapArea {
        property alias key: caption.key
        property alias caption: caption

        width: 250
        height: parent.height
        pressedScale: 0.94
        disabledOpacity: 1
        Accessible.name: caption.plainText

        Label { id: caption; anchors.centerIn: parent; width: parent.width - Theme.gap; align: Qt.AlignHCenter; fontSize: Theme.fontLarge; bold: true }
    }

    Row {
        x: chat.corner.x - width
        y: chat.corner.y
        spacing: Theme.gapSmall

        IconButton { id: openMessages; key: "Chat_501"; icon: "message-circle-more"; color: chat.accent; CoolDown { id: messageCoolDown } }
        IconButton { id: openEmojis; key: "Chat_502"; icon: "smile"; color: chat.accent; CoolDown { id: emojiCoolDown } }
    }

    ButtonBase {
        id: cover

        anchors.fill: parent
        visible: false
        Accessible.ignored: true

        Rectangle { anchors.fill: parent; color: Theme.alpha(Theme.ground, 0.45) }
    }

    Surface {
        id: popup

        // Up to 70% of the table and 800 high, holding whole rows: three on a landscape table, four in portrait.
        readonly property real frameHeight: list.y + Theme.gap
        readonly property int rows: Math.max(1, Math.floor((Math.min(chat.height * 0.7, 800) - frameHeight) / chat.rowHeight))

        width: Math.min(chat.width - 2 * Theme.margin, 1000)
        height: frameHeight + rows * chat.rowHeight
        transformOrigin: Item.Bottom
        color: Theme.cardLight
        colorEnd: Theme.card
        edgeWidth: 3
        radius: Theme.radius
        shadow: 30

        // Takes the taps that fall on the popup between its controls.
        ButtonBase { anchors.fill: parent; Accessible.ignored: true }

        Surface {
            id: strip

            anchors.horizontalCenter: parent.horizontalCenter
            y: Theme.gap
            width: 500
            height: Theme.target
            radius: height / 2
            color: Theme.alpha(Theme.ground, 0.6)

            Surface { id: highlight; anchors.verticalCenter: parent.verticalCenter; width: 250; height: parent.height; radius: height / 2; color: "white"; colorEnd: "#E4E0F4" }

            Tab { id: messageTab; key: "Chat_501" }
            Tab { id: emojiTab; x: 250; key: "Chat_502" }
        }

        IconButton { id: close; x: parent.width - width - Theme.gap; y: Theme.gap; icon: "x"; kind: Button.Plain; color: Theme.text; key: "Frame_501" }

        RecyclingList {
            id: list

            x: Theme.gap
            y: strip.y + strip.height + Theme.gap
            width: parent.width - 2 * Theme.gap
            height: popup.rows * chat.rowHeight
            spacing: 0
            emptyKey: "Chat_503"
            emptyIcon: "message-circle-off"
            cellTemplate: ChatRow { }
        }
    }
}

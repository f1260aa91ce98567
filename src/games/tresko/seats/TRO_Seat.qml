import QtQuick
import QtQuick.Layouts
import Ostrel.Games
import Ostrel.Ui
import Ostrel.Tresko

// One seat of the table: the player's picture in a ring that tells his standing, his name and stack, his state and
// stake, and the bubble of his last action.
TRO_PlayerView {
    id: seat

    /// Where the pot lies, in the seat's own units: bets fly there and winnings back.
    property point potAt: Qt.point(width / 2, height + 420)
    /// The hand's name beside the seat rather than below it, where the bar's amounts stand by the own seat.
    property bool handBeside: false
    /// The last-action bubble above the cards (0), or beside the face on the right (1) or left (-1): a seat at the top
    /// has the top bar above it, and the own seat's cards and bar fill the space around it.
    property int bubbleSide: cardsHangDown ? 1 : 0
    /// How far the cards lie beside the seat's middle: a seat at the screen's edge keeps its spread hand inside it.
    property real cardsOffset: 0
    readonly property color tone: [Theme.edge, Theme.info, Theme.highlight, Theme.gold][frame]

    width: 300
    height: 330
    // A winner grows by a tenth: a seat whose cards hang down grows upwards, so that they stay clear of the pot.
    transformOrigin: cardsHangDown ? Item.Bottom : Item.Center
    avatarImage: avatar
    playerInfoText: info
    stateInfoText: stateLabel
    stateBetInfoText: stake
    stateInfoRect: statePill
    winnerInfoText: hand
    lastActionInfoText: action
    messageText: message
    lastActionBubble: bubble
    sidePotInfoText: sidePot
    sidePotRect: sidePotPill
    hudButton: hud
    layout: seated
    dealerIcon: dealer
    blindIcon: blind
    turnTimerFillerImage: ring
    winnerFrame: winnerRing
    betsParent: bets
    betAnchor: betPoint
    potAnchor: potPoint
    betTemplate: Component { TRO_BetChip {} }
    // The table lays the banner on its felt by naming its own layer here.
    winnerBannerParent: bannerLayer
    winnerTemplate: Component { TRO_WinnerBanner {} }
    cardArea: cards
    emoticonsView: emoticons
    cardViews: [first, second, third, common]

    // Only the picture's press and the emoji take input here: the rest is drawn with `enabled: false`, so that a
    // press is not offered to each of its parts.
    Item {
        id: seated

        anchors.fill: parent

        Item {
            id: face

            anchors.horizontalCenter: parent.horizontalCenter
            y: 0
            width: 190
            height: 190

            Rectangle {
                anchors.centerIn: parent
                width: 176
                height: 176
                radius: width / 2
                color: Theme.card
                border.width: 8
                border.color: seat.tone
                opacity: seat.frame === 0 ? 0.7 : 1
                enabled: false
            }
            Picture {
                id: avatar

                anchors.centerIn: parent
                width: 156
                height: 156
                radius: width / 2
                fit: Picture.Cover
                opacity: seat.frame === 0 ? 0.6 : 1
                enabled: false
            }
            Picture {
                id: ring

                objectName: "ring"

                anchors.centerIn: parent
                width: 200
                height: 200
                source: "art/ring.svg"
                fill: Picture.Clockwise
                enabled: false
            }
            Picture {
                id: winnerRing

                anchors.centerIn: parent
                width: 214
                height: 214
                source: "art/ring.svg"
                tint: Theme.gold
                fill: Picture.Clockwise
                visible: false
                enabled: false
            }
            TapArea { id: hud; anchors.fill: parent; Accessible.name: info.plainText }
            // Tresko's pop: a second growing, half a second still, half a second shrinking.
            EmojiPop { id: emoticons; anchors.centerIn: parent; z: 3; growTime: 1; stayTime: 0.5; shrinkTime: 0.5 }

            Surface {
                id: dealer
                enabled: false

                x: parent.width - width + 6
                y: 0
                width: 60
                height: 60
                radius: 30
                color: "white"
                colorEnd: "#E6E0FA"
                edgeColor: Theme.gold
                edgeWidth: 3
                Label { anchors.centerIn: parent; text: "D"; bold: true; color: Theme.ground; fontSize: Theme.fontSmall }
            }
            Surface {
                id: blind
                enabled: false

                x: -6
                y: 0
                width: 60
                height: 60
                radius: 30
                color: Theme.ground
                edgeColor: Theme.textMuted
                edgeWidth: 3
                Icon { anchors.centerIn: parent; name: "eye-off"; side: 34; color: Theme.textMuted }
            }
        }

        Surface {
            id: namePlate
            enabled: false

            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: face.bottom
            anchors.topMargin: -18
            width: parent.width
            height: info.implicitHeight + Theme.gap
            radius: Theme.radiusSmall
            color: Theme.alpha(Theme.ground, 0.92)
            edgeColor: seat.tone
            edgeWidth: 3

            Label { id: info; anchors.centerIn: parent; width: parent.width - Theme.gap; align: Qt.AlignHCenter; fontSize: Theme.fontSmall }
        }

        Surface {
            id: statePill
            enabled: false

            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: namePlate.bottom
            anchors.topMargin: Theme.gapSmall
            width: stateRow.implicitWidth + 2 * Theme.gap
            height: 54
            radius: height / 2
            color: Theme.cardLight
            visible: false

            RowLayout {
                id: stateRow

                anchors.centerIn: parent
                spacing: Theme.gapSmall
                Label { id: stateLabel; fontSize: Theme.fontSmall; bold: true }
                Label { id: stake; fontSize: Theme.fontSmall; color: Theme.highlight }
            }
        }

        // The cards lie over the face, or below the seat's labels where they hang down.
        Item {
            id: cards

            anchors.horizontalCenter: parent.horizontalCenter
            anchors.horizontalCenterOffset: seat.cardsOffset
            // Named beside, the hand's name does not push hanging cards down onto the pot when it appears.
            y: seat.cardsHangDown ? (seat.handBeside ? statePill.y + statePill.height : hand.y + hand.height) + Theme.gapSmall
                                  : face.y - height + 30
            width: 360
            height: 160
            visible: false
            z: 1
            // Cards take no input: a press need not be offered to each.
            enabled: false

            TRO_Card { id: first; anchors.centerIn: parent; visible: false; cardsHangDown: seat.cardsHangDown }
            TRO_Card { id: second; anchors.centerIn: parent; visible: false; cardsHangDown: seat.cardsHangDown }
            TRO_Card { id: third; anchors.centerIn: parent; visible: false; cardsHangDown: seat.cardsHangDown }
            TRO_Card { id: common; anchors.centerIn: parent; visible: false; cardsHangDown: seat.cardsHangDown }
        }

        Label {
            id: hand

            enabled: false
            x: seat.handBeside ? -width - Theme.gapSmall : 0
            y: seat.handBeside ? namePlate.y + (namePlate.height - height) / 2 : statePill.y + statePill.height + Theme.gapSmall
            width: parent.width
            align: seat.handBeside ? Qt.AlignRight | Qt.AlignVCenter : Qt.AlignHCenter
            fontSize: Theme.fontSmall
            color: Theme.highlight
        }

        Surface {
            id: sidePotPill
            enabled: false

            anchors.horizontalCenter: parent.horizontalCenter
            y: -height - Theme.gapSmall
            width: sidePot.implicitWidth + 2 * Theme.gap
            height: 54
            radius: height / 2
            color: Theme.alpha(Theme.ground, 0.92)
            edgeColor: Theme.highlight
            edgeWidth: 2
            visible: false
            transformOrigin: Item.Bottom
            Label { id: sidePot; anchors.centerIn: parent; fontSize: Theme.fontSmall }
        }

        // Drawn upside down: the seat shows it at a scale of (1, -1), which sets it upright.
        Surface {
            id: bubble
            enabled: false

            objectName: "bubble"

            x: seat.bubbleSide > 0 ? face.x + face.width + Theme.gapSmall
                                   : seat.bubbleSide < 0 ? face.x - width - Theme.gapSmall : face.x + (face.width - width) / 2
            y: seat.bubbleSide !== 0 ? face.y + (face.height - height) / 2 : cards.y - height - Theme.gapSmall
            z: 2
            width: Math.max(action.implicitWidth, message.implicitWidth) + 2 * Theme.gapLarge
            height: 90
            radius: Theme.radius
            color: "white"
            colorEnd: "#ECE8FA"
            edgeWidth: 4
            edgeColor: Theme.groundLight
            shadow: 18
            // Flipped about its middle, it stands where it is laid out.
            transformOrigin: Item.Center
            scale: 0

            Item {
                anchors.fill: parent
                transform: Scale { yScale: -1; origin.y: bubble.height / 2 }

                Label { id: action; anchors.centerIn: parent; bold: true; color: Theme.ground }
                Label { id: message; anchors.centerIn: parent; color: Theme.ground; width: Math.min(implicitWidth, 520) }
            }
        }
    }

    Item { id: betPoint; anchors.centerIn: parent }
    Item { id: potPoint; x: seat.potAt.x; y: seat.potAt.y }
    Item { id: bets; anchors.fill: parent; enabled: false }
    Item { id: bannerLayer; anchors.fill: parent }
}

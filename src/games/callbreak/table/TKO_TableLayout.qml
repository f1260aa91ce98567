import QtQuick
import QtQuick.Layouts
import Ostrel.Callbreak
import Ostrel.Games
import Ostrel.Ui

// The table in either orientation: the own seat at the bottom with its hand, the others to the right, at the top and
// to the left, in the order of play; the trick in the middle. A dragged card is drawn above all of it.
DragTable {
    id: table

    property bool landscape: false
    readonly property point centre: Qt.point(width / 2, height * (landscape ? 0.45 : 0.44))
    readonly property list<TKO_PlayerSeatView> seats: [own, right, top, left]
    readonly property alias roomCode: roomCode
    readonly property alias prize: prize
    readonly property alias prizeHolder: prizeHolder
    readonly property alias round: round
    readonly property alias back: back
    readonly property alias scoreboard: scoreboard
    readonly property alias loading: loading
    readonly property alias loadingText: loadingText
    readonly property alias loadingTableText: loadingTableText
    readonly property alias deck: deck
    readonly property alias deckPile: pile

    anchors.fill: parent

    Background { accent: TKO_GameplayAssets.accent }

    // The felt of the table, painted once at the window's resolution: a rectangle this round would keep a corner
    // picture as large as the table in every frame drawn without a graphics card.
    Surface {
        x: table.centre.x - width / 2
        y: table.centre.y - height / 2
        width: table.landscape ? 1100 : 860
        height: table.landscape ? 640 : 900
        radius: height / 2
        color: Theme.alpha(TKO_GameplayAssets.accent, 0.18)
        colorEnd: color
        edgeColor: Theme.alpha(TKO_GameplayAssets.accent, 0.5)
        edgeWidth: 6
    }

    RowLayout {
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.gap }
        spacing: Theme.gap

        IconButton { id: back; icon: "arrow-left"; key: "TKO_Gameplay_501" }

        Column {
            Layout.fillWidth: true

            Caption { id: roomCode; fitted: true; width: parent.width }
            Row {
                spacing: Theme.gapSmall

                Caption { key: "TKO_Scoreboard_004" }
                Caption { id: round; bold: true; color: Theme.text }
            }
        }

        Surface {
            id: prizeHolder

            implicitWidth: prizeRow.implicitWidth + 2 * Theme.gap
            implicitHeight: 84
            radius: Theme.radius
            color: Theme.cardLight
            edgeWidth: 2
            visible: false

            Row {
                id: prizeRow

                anchors.centerIn: parent
                spacing: Theme.gapSmall

                Caption { key: "TKO_Gameplay_015"; anchors.verticalCenter: parent.verticalCenter }
                Label { id: prize; bold: true; color: Theme.highlight; anchors.verticalCenter: parent.verticalCenter }
            }
        }

        IconButton { id: scoreboard; icon: "list-ordered"; key: "TKO_Scoreboard_501" }
        IconButton { id: settingsButton; icon: "settings"; key: "TKO_Gameplay_502" }
    }

    TKO_PlayerSeat {
        id: own

        own: true
        x: table.landscape ? 60 : 60
        y: table.height - (table.landscape ? 300 : 760)
        handAt: table.landscape ? Qt.point(table.width / 2 + 60 - x, table.height - 150 - y)
                                : Qt.point(table.width / 2 - x, table.height + 200 - y)
        trickAt: Qt.point(table.centre.x - x, table.centre.y + (table.landscape ? 150 : 170) - y)
        handCardEachCardSpreadDistance: table.landscape ? 96 : 8
        // Narrow enough that a full hand's outer cards stay on the screen.
        handCardSpreadRange: 420
        // The seat lies near the left edge: the bubble stands to its right, beside the badge in portrait, where the
        // left seat's name is above it.
        bubbleShift: table.landscape ? 110 : 300
        bubbleFoot: table.landscape ? 84 - Theme.gap : -90
    }

    TKO_PlayerSeat {
        id: right

        x: table.width - width - (table.landscape ? 120 : 24)
        y: table.centre.y - height / 2 - (table.landscape ? 80 : 0)
        trickAt: Qt.point(table.centre.x + (table.landscape ? 230 : 190) - x, table.centre.y - y)
        bubbleShift: table.landscape ? -300 : -110
        bubbleFoot: table.landscape ? -100 : 84 - Theme.gap
    }

    TKO_PlayerSeat {
        id: top

        x: (table.width - width) / 2
        y: table.landscape ? 96 : 200
        // Low enough in landscape that the card leaves the badge's trick counter in sight.
        trickAt: Qt.point(table.centre.x - x, table.centre.y - (table.landscape ? 70 : 170) - y)
        // No room above the badge: the bubble stands beside it, clear of the header and of the side seats' bubbles.
        bubbleShift: table.landscape ? -300 : 300
        bubbleFoot: table.landscape ? -165 : -90
    }

    TKO_PlayerSeat {
        id: left

        x: table.landscape ? 120 : 24
        y: table.centre.y - height / 2 - (table.landscape ? 80 : 0)
        trickAt: Qt.point(table.centre.x - (table.landscape ? 230 : 190) - x, table.centre.y - y)
        bubbleShift: table.landscape ? 300 : 110
        bubbleFoot: table.landscape ? -100 : 84 - Theme.gap
    }

    TKO_MatchingView {
        matchingText: matching
        tableInfoText: matchingTable
        matchingCanvas: matchingCard

        anchors.fill: parent

        Surface {
            id: matchingCard

            x: table.centre.x - width / 2
            y: table.centre.y - height / 2
            // Clear of the side seats' names in portrait.
            width: table.landscape ? 720 : 600
            height: matchingColumn.implicitHeight + 2 * Theme.gapLarge
            radius: Theme.radiusLarge
            color: Theme.alpha(Theme.ground, 0.92)
            edgeColor: TKO_GameplayAssets.accent
            edgeWidth: 4
            visible: false

            Column {
                id: matchingColumn

                anchors.centerIn: parent
                width: parent.width - 2 * Theme.gapLarge
                spacing: Theme.gap

                Spinner { anchors.horizontalCenter: parent.horizontalCenter }
                Heading { id: matching; width: parent.width; align: Qt.AlignHCenter }
                Label { id: matchingTable; width: parent.width; align: Qt.AlignHCenter; color: Theme.textMuted; fontSize: Theme.fontSmall }
            }
        }
    }

    TKO_RoundView {
        roundText: roundMessage
        roundCanvas: roundBanner

        anchors.fill: parent

        Surface {
            id: roundBanner

            x: table.centre.x - width / 2
            y: table.centre.y - height / 2
            // Clear of the side seats' badges.
            width: table.landscape ? 640 : 560
            height: 220
            radius: Theme.radiusLarge
            color: TKO_GameplayAssets.accent
            glossy: true
            edgeWidth: 4
            lip: 8
            visible: false

            Heading { id: roundMessage; anchors { fill: parent; margins: Theme.gap } align: Qt.AlignCenter; fitted: true; color: Theme.inkOn(TKO_GameplayAssets.accent) }
        }
    }

    TKO_ChatPopup {
        corner: Qt.point(table.width - Theme.gap, table.height - (table.landscape ? 430 : 640))
        emojiColumns: table.landscape ? 5 : 4
    }

    // New cards are made here, and leave from it.
    Item {
        id: deck

        x: table.centre.x
        y: table.centre.y
        z: 3

        // A pile of backs, shown while cards are dealt.
        Item {
            id: pile

            visible: false

            Repeater {
                model: 3

                CardFace {
                    required property int index

                    x: -100 + index * 4
                    y: -139 - index * 4
                    width: 200
                    height: 278
                }
            }
        }
    }

    TKO_SettingsView {
        settings: matchSettings
        settingsButton: settingsButton

        anchors.fill: parent

        MatchSettings { id: matchSettings; accent: TKO_GameplayAssets.accent }
    }

    Rectangle {
        id: loading

        anchors.fill: parent
        color: Theme.alpha(Theme.ground, 0.85)

        Column {
            anchors.centerIn: parent
            spacing: Theme.gapLarge
            width: parent.width - 2 * Theme.margin

            Spinner { anchors.horizontalCenter: parent.horizontalCenter }
            Heading { id: loadingText; key: "TKO_Gameplay_003"; width: parent.width; align: Qt.AlignHCenter }
            Label { id: loadingTableText; width: parent.width; align: Qt.AlignHCenter; color: Theme.textMuted }
        }
    }
}

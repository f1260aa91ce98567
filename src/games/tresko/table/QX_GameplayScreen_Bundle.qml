import QtQuick
import QtQuick.Layouts
import Ostrel.Core
import Ostrel.Games
import Ostrel.Ui
import Ostrel.Tresko

// The table: the own seat at the bottom, the others round the felt in the order of their seat numbers; the pot and
// the common card in the middle, the bar of bets along the bottom.
TRO_GameplayScreenView {
    id: screen

    readonly property point centre: Qt.point(width / 2, height * 0.42)
    readonly property point potCentre: Qt.point(centre.x, centre.y + 82)

    backButton: back
    handRankingButton: ranking
    seeButton: see
    seeButtonLoader: MVK_ButtonLoader { button: see }
    commmonCardText: commonCaption
    roomCodeText: roomCode
    potText: pot
    potLimitText: potLimit
    cardContainer: deck
    tableObject: table
    confetti: confettiLayer
    matchingView: matching
    roundView: roundOverlay
    gameplayButtonsView: bar
    sideshowView: sideshow
    commonCardView: commonCard
    multiplayerPlayerViews: [own6, seat61, seat62, seat63, seat64, seat65]
    pvpPlayerViews: [own2, seat21]

    Background { accent: TRO_GameplayAssets.accent; enabled: false }

    // The felt, with its gold edge.
    Rectangle {
        x: screen.centre.x - width / 2
        y: screen.centre.y - height / 2
        width: 880
        height: 1180
        radius: width / 2
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.lighter(TRO_GameplayAssets.felt, 1.25) }
            GradientStop { position: 1; color: TRO_GameplayAssets.felt }
        }
        border.color: TRO_GameplayAssets.feltEdge
        border.width: 10
        opacity: 0.9
        enabled: false
    }

    RowLayout {
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.gap }
        spacing: Theme.gap

        IconButton { id: back; objectName: "back"; icon: "arrow-left"; key: "TRO_Gameplay_502" }

        Column {
            Layout.fillWidth: true

            Caption { id: roomCode; fitted: true; width: parent.width }
            Label { id: potLimit; fontSize: Theme.fontSmall; color: Theme.highlight; fitted: true; width: parent.width }
        }

        // The chat's two buttons stand here, clear of the bar and the raise popup.
        Item { id: chatSlot; implicitWidth: 2 * Theme.target + Theme.gapSmall; implicitHeight: Theme.target }
        IconButton { id: ranking; objectName: "handRanking"; icon: "list-ordered"; key: "TRO_Gameplay_503" }
        IconButton { id: settingsButton; objectName: "settings"; icon: "settings"; key: "TRO_Gameplay_505" }
    }

    // The table's middle takes no press.
    Item {
        id: table

        anchors.fill: parent
        visible: false
        enabled: false

        // The pot, and the common card below it, clear of the cards that hang down from the seat at the top.
        Surface {
            id: potPlate

            x: screen.centre.x - width / 2
            y: screen.centre.y + 40
            width: Math.max(potRow.implicitWidth + 2 * Theme.gap, 280)
            height: 84
            radius: height / 2
            color: Theme.alpha(Theme.ground, 0.85)
            edgeColor: Theme.highlight
            edgeWidth: 3

            Row {
                id: potRow

                anchors.centerIn: parent
                spacing: Theme.gapSmall

                Caption { key: "TRO_Gameplay_504"; anchors.verticalCenter: parent.verticalCenter }
                Label { id: pot; objectName: "pot"; bold: true; color: Theme.highlight; anchors.verticalCenter: parent.verticalCenter }
            }
        }

        Column {
            id: commonPlate

            x: screen.centre.x - width / 2
            y: screen.centre.y + 150
            spacing: Theme.gapSmall

            Item {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 110
                height: 152

                Rectangle {
                    anchors.fill: parent
                    anchors.margins: -6
                    radius: 14
                    color: "transparent"
                    border.color: Theme.alpha(TRO_GameplayAssets.feltEdge, 0.7)
                    border.width: 3
                }
                TRO_Card { id: commonCard; objectName: "commonCard"; anchors.centerIn: parent; visible: false }
            }
            Caption { id: commonCaption; anchors.horizontalCenter: parent.horizontalCenter }
        }

        // Every card rests here, face down, between rounds.
        Item {
            id: deck

            enabled: false
            x: screen.centre.x
            y: screen.centre.y + 80
            z: 3
        }
    }

    // One banner for all seats, so that it can be built while the game plays.
    Component { id: winnerBanner; TRO_WinnerBanner {} }

    TRO_Seat { id: own6; potAt: Qt.point(screen.potCentre.x - x, screen.potCentre.y - y); winnerBannerParent: winnerLayer; winnerTemplate: winnerBanner; objectName: "seat0"; isMyPlayer: true; handBeside: true; bubbleSide: -1; x: (screen.width - width) / 2; y: screen.height - 620; visible: screen.seated && screen.multiplayer }
    TRO_Seat { id: seat61; cardsOffset: 60; potAt: Qt.point(screen.potCentre.x - x, screen.potCentre.y - y); winnerBannerParent: winnerLayer; winnerTemplate: winnerBanner; objectName: "seat1"; x: 10; y: screen.centre.y + 200; visible: screen.seated && screen.multiplayer }
    TRO_Seat { id: seat62; cardsOffset: 60; potAt: Qt.point(screen.potCentre.x - x, screen.potCentre.y - y); winnerBannerParent: winnerLayer; winnerTemplate: winnerBanner; objectName: "seat2"; x: 10; y: screen.centre.y - 420; visible: screen.seated && screen.multiplayer }
    TRO_Seat { id: seat63; potAt: Qt.point(screen.potCentre.x - x, screen.potCentre.y - y); winnerBannerParent: winnerLayer; winnerTemplate: winnerBanner; objectName: "seat3"; x: (screen.width - width) / 2; y: 230; cardsHangDown: true; visible: screen.seated && screen.multiplayer }
    TRO_Seat { id: seat64; cardsOffset: -60; potAt: Qt.point(screen.potCentre.x - x, screen.potCentre.y - y); winnerBannerParent: winnerLayer; winnerTemplate: winnerBanner; objectName: "seat4"; x: screen.width - width - 10; y: screen.centre.y - 420; visible: screen.seated && screen.multiplayer }
    TRO_Seat { id: seat65; cardsOffset: -60; potAt: Qt.point(screen.potCentre.x - x, screen.potCentre.y - y); winnerBannerParent: winnerLayer; winnerTemplate: winnerBanner; objectName: "seat5"; x: screen.width - width - 10; y: screen.centre.y + 200; visible: screen.seated && screen.multiplayer }

    TRO_Seat { id: own2; potAt: Qt.point(screen.potCentre.x - x, screen.potCentre.y - y); winnerBannerParent: winnerLayer; winnerTemplate: winnerBanner; objectName: "pvpSeat0"; isMyPlayer: true; handBeside: true; bubbleSide: -1; x: (screen.width - width) / 2; y: screen.height - 620; visible: screen.seated && !screen.multiplayer }
    TRO_Seat { id: seat21; potAt: Qt.point(screen.potCentre.x - x, screen.potCentre.y - y); winnerBannerParent: winnerLayer; winnerTemplate: winnerBanner; objectName: "pvpSeat1"; handBeside: true; x: (screen.width - width) / 2; y: 230; cardsHangDown: true; visible: screen.seated && !screen.multiplayer }

    // The winner's banner lies on the felt a little below its middle, clear of the seats round it; its confetti falls
    // over the whole table.
    Item {
        id: winnerLayer

        width: screen.width
        height: 2 * (screen.centre.y + 60)
    }

    Button {
        id: see

        objectName: "see"
        x: screen.width - width - Theme.gap
        y: screen.height - 560
        width: 220
        height: 120
        key: "TRO_Gameplay_501"
        kind: Button.Secondary
        visible: false
    }

    TRO_Sideshow {
        id: sideshow

        gameplayButtonsView: bar
        potPlate: potPlate
        commonPlate: commonPlate
        players: screen.multiplayer ? [own6, seat61, seat62, seat63, seat64, seat65] : [own2, seat21]
    }

    TRO_GameplayButtons { id: bar }

    TRO_ChatPopup { corner: Qt.point(Theme.gap + chatSlot.x + chatSlot.width, Theme.gap) }

    TRO_MatchingView {
        id: matching

        matchingText: matchingMessage
        tableInfoText: matchingTable
        backButton: back
        matchingCanvas: matchingCard

        anchors.fill: parent

        Surface {
            id: matchingCard

            objectName: "matching"
            x: screen.centre.x - width / 2
            y: screen.centre.y - height / 2
            width: 800
            height: matchingColumn.implicitHeight + 2 * Theme.gapLarge
            radius: Theme.radiusLarge
            color: Theme.alpha(Theme.ground, 0.94)
            edgeColor: TRO_GameplayAssets.accent
            edgeWidth: 4
            visible: false

            Column {
                id: matchingColumn

                anchors.centerIn: parent
                width: parent.width - 2 * Theme.gapLarge
                spacing: Theme.gap

                Spinner { anchors.horizontalCenter: parent.horizontalCenter }
                Heading { id: matchingMessage; width: parent.width; align: Qt.AlignHCenter }
                Label { id: matchingTable; width: parent.width; align: Qt.AlignLeft; color: Theme.textMuted; fontSize: Theme.fontSmall }
            }
        }
    }

    TRO_RoundView {
        id: roundOverlay

        roundText: roundMessage
        roundCanvas: roundBanner

        anchors.fill: parent

        Surface {
            id: roundBanner

            objectName: "round"
            x: screen.centre.x - width / 2
            y: screen.centre.y - 60 - height / 2
            width: 760
            height: 160
            radius: Theme.radiusLarge
            color: TRO_GameplayAssets.accent
            glossy: true
            edgeWidth: 4
            lip: 8
            visible: false

            Heading { id: roundMessage; anchors { fill: parent; margins: Theme.gap } align: Qt.AlignCenter; fitted: true; color: Theme.inkOn(TRO_GameplayAssets.accent) }
        }
    }

    TRO_SettingsView {
        settings: matchSettings
        settingsButton: settingsButton

        anchors.fill: parent

        MatchSettings { id: matchSettings; accent: TRO_GameplayAssets.accent }
    }

    Confetti { id: confettiLayer; anchors.fill: parent }
}

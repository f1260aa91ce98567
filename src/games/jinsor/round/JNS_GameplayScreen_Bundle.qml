import QtQuick
import Ostrel.Core
import Ostrel.Jinsor
import Ostrel.Ui

// One screen for round after round: the strip of crashes, the sky, the bet panel and everyone's bets.
JNS_GameplayScreenView {
    id: screen

    timerView: timer
    graphView: graph
    footerView: footer
    allBetsView: bets
    roundHistoryView: strip
    confetti: burst
    walletBalanceText: balance
    onlineCountText: online.label
    roundNumberText: roundNumber
    playerCountText: playerCount
    newBetHint: hint
    closeButton: close
    walletButton: wallet
    roundDataRect: roundData
    onlineCountRect: online

    Background { accent: JNS_GameplayAssets.accent }

    Surface {
        width: parent.width
        height: 140
        squareTop: true
        color: Theme.mix(Theme.groundLight, JNS_GameplayAssets.accent, 0.45)
        colorEnd: Theme.mix(Theme.groundLight, JNS_GameplayAssets.accent, 0.15)
        lip: 6
        shadow: 24
    }

    IconButton { id: close; x: Theme.gap; y: 10; icon: "log-out"; key: "JNS_Screen_516"; color: Theme.mix(Theme.cardLight, JNS_GameplayAssets.accent, 0.4) }

    Column {
        id: roundData

        x: 168
        y: 18
        width: 420
        visible: false
        spacing: 0

        Heading { id: roundNumber; width: parent.width; fontSize: Theme.fontLarge; bold: true; fitted: true }
        Caption { id: playerCount; width: parent.width; color: Theme.textMuted; fitted: true }
    }

    TapArea {
        id: wallet

        x: parent.width - width - Theme.gap
        y: 10
        width: 360
        height: Theme.target
        Accessible.name: balance.plainText

        Surface { anchors.fill: parent; anchors.topMargin: Theme.gapSmall; anchors.bottomMargin: Theme.gapSmall; radius: height / 2; color: Theme.well; edgeWidth: 3; edgeColor: Theme.alpha(JNS_GameplayAssets.accent, 0.7) }
        Icon { x: Theme.gap; anchors.verticalCenter: parent.verticalCenter; side: 48; name: "wallet"; color: Theme.textMuted }
        Label { id: balance; x: 90; height: parent.height; bold: true; color: Theme.highlight }
    }

    JNS_RoundHistory { id: strip; x: Theme.gap; y: 150; width: parent.width - 2 * Theme.gap }

    JNS_Graph { id: graph; x: Theme.gap; y: 266; width: parent.width - 2 * Theme.gap; height: 660 }

    Badge { id: online; x: parent.width - width - 48; y: graph.y + graph.height - height - Theme.gap; visible: false; icon: "users"; color: Theme.alpha(Theme.well, 0.9); ink: Theme.success }

    Badge {
        id: hint

        anchors.horizontalCenter: graph.horizontalCenter
        y: graph.y + Theme.gap
        visible: false
        icon: "plane-takeoff"
        key: "JNS_Screen_517"
        color: Theme.alpha(Theme.ground, 0.9)
        ink: Theme.highlight
    }

    JNS_Timer { id: timer; anchors.fill: graph }

    JNS_Footer { id: footer; x: Theme.gap; y: 940; width: parent.width - 2 * Theme.gap; height: 420; graphView: graph; timerView: timer }

    JNS_AllBets { id: bets; x: Theme.gap; y: 1374; width: parent.width - 2 * Theme.gap; height: parent.height - y - Theme.gap }

    Confetti { id: burst; anchors.fill: parent }
}

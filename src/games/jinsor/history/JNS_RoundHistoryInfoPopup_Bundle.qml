import QtQuick
import QtQuick.Layouts
import Ostrel.Core
import Ostrel.Jinsor
import Ostrel.Ui

// A past round: its number, time and crash, and the seeds that fixed the crash.
JNS_RoundHistoryInfoPopupView {
    animationType: PanelAnimation.PUNCH
    contentRect: frame.panel
    closeButton: frame.closeButton
    roundNumberText: round.label
    crashValueText: crash.label
    timeText: time.label
    serverSeedText: serverSeed
    roundNumberRect: round
    crashValueRect: crash
    timeRect: time
    players: [p0, p1, p2, p3, p4, p5, p6, p7, p8, p9, p10, p11, p12, p13, p14, p15]

    DialogFrame {
        id: frame

        titleKey: "JNS_Screen_512"
        accent: JNS_GameplayAssets.accent
        panelHeight: 1200

        Flow {
            spacing: Theme.gapSmall
            Layout.fillWidth: true

            Badge { id: round; icon: "hash"; color: Theme.cardLight }
            Badge { id: crash; icon: "trending-up"; color: Theme.well }
            Badge { id: time; icon: "clock"; color: Theme.cardLight }
        }

        Caption { key: "JNS_Screen_513"; color: Theme.textMuted }
        Card {
            sunken: true
            padding: Theme.gap

            Label { id: serverSeed; fontSize: Theme.fontSmall; Layout.fillWidth: true }
        }

        Caption { key: "JNS_Screen_514"; color: Theme.textMuted }
        ScrollArea {
            Layout.fillWidth: true
            Layout.fillHeight: true

            JNS_RoundHistoryInfoPlayer { id: p0 }
            JNS_RoundHistoryInfoPlayer { id: p1 }
            JNS_RoundHistoryInfoPlayer { id: p2 }
            JNS_RoundHistoryInfoPlayer { id: p3 }
            JNS_RoundHistoryInfoPlayer { id: p4 }
            JNS_RoundHistoryInfoPlayer { id: p5 }
            JNS_RoundHistoryInfoPlayer { id: p6 }
            JNS_RoundHistoryInfoPlayer { id: p7 }
            JNS_RoundHistoryInfoPlayer { id: p8 }
            JNS_RoundHistoryInfoPlayer { id: p9 }
            JNS_RoundHistoryInfoPlayer { id: p10 }
            JNS_RoundHistoryInfoPlayer { id: p11 }
            JNS_RoundHistoryInfoPlayer { id: p12 }
            JNS_RoundHistoryInfoPlayer { id: p13 }
            JNS_RoundHistoryInfoPlayer { id: p14 }
            JNS_RoundHistoryInfoPlayer { id: p15 }
        }
    }
}

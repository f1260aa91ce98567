import QtQuick
import QtQuick.Layouts
import Ostrel.Ludo
import Ostrel.Ui

// Hidden until it is given a search.
KDO_OngoingGameItemView {
    betAmount: fee
    type: mode
    timer: clock.label
    playButton: play

    visible: false
    implicitHeight: 192
    Layout.fillWidth: true

    Surface { anchors.fill: parent; color: Theme.card; colorEnd: Theme.groundLight; edgeWidth: 3; lip: 8; shadow: 12 }
    Caption { x: Theme.gapLarge; y: 27; key: "KDO_JoinWaiting_506" }
    Heading { id: fee; x: Theme.gapLarge; y: 72; width: 240; height: 84; fitted: true; fontSize: Theme.fontTitle; color: Theme.highlight }
    Heading { id: mode; x: 324; y: 21; width: play.x - x - Theme.gap; height: 72; fitted: true }
    Badge { id: clock; x: mode.x; y: 102; icon: "timer"; color: Theme.well }
    Button { id: play; x: parent.width - width - 30; y: 32; width: 264; compact: true; key: "Lobby_005"; icon: "play" }
}

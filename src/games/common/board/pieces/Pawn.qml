import QtQuick
import Ostrel.Ui
import Ostrel.Games

PawnBase {
    id: pawn

    pawnImage: figure
    pawnButton: reach
    width: 65
    height: 65
    // Nearer pawns cover those behind them.
    z: y + height

    Picture {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: pawn.height * 0.14
        width: pawn.width * 1.2
        height: width
        visible: reach.enabled
        source: Qt.resolvedUrl("art/halo.svg")
        // A turn in 3 s, in the steps of the slow changes; still while hidden, so it draws nothing then.
        rotation: visible ? SlowChange.time % 3 * 120 : 0
    }

    // It stands on its place, so it rises a little above it.
    Picture {
        id: figure

        x: (pawn.width - width) / 2
        y: pawn.height * 1.1 - height
        width: pawn.width * 1.16
        height: width * 1.12
        visible: false
    }

    PawnButton {
        id: reach

        anchors.centerIn: parent
        width: Theme.target
        height: Theme.target
        enabled: false
        Accessible.role: Accessible.Button
        Accessible.name: pawn.objectName
    }
}

pragma Singleton
import QtQuick
import Ostrel.Ui
import Ostrel.Games

// What Ludo's screens have in common.
QtObject {
    readonly property color accent: Theme.blue
    // In the order of KDO_PlayerColors.
    readonly property var pawns: PawnSprites.all
}

pragma Singleton
import QtQuick
import Ostrel.Ui

// What Ludo's screens have in common.
QtObject {
    readonly property color accent: Theme.blue
    // In the order of KDO_PlayerColors.
    readonly property var pawns: ["blue", "red", "yellow", "green"].map(name => `qrc:/qt/qml/Ostrel/Games/board/pieces/art/pawn-${name}.svg`)
}

pragma Singleton
import QtQuick
import Ostrel.Games

// What Snakes and Ladders' screens have in common: its colours and the pawns in the order of SNL_PlayerColor.
QtObject {
    readonly property color accent: "#22B5C4"
    readonly property color light: "#85E4FF"
    readonly property var pawns: PawnSprites.all
}

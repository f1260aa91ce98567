import QtQuick
import Ostrel.Games

BoardPlayerBase {
    id: player

    readonly property string pawnPrefix: playerId.replace("PL", "PW")

    objectName: playerId
    pawns: [first, second, third, fourth]
    pawnKill: hit
    pawnRespawn: sparkle
    anchors.fill: parent

    Pawn { id: first; objectName: player.pawnPrefix + "-1" }
    Pawn { id: second; objectName: player.pawnPrefix + "-2" }
    Pawn { id: third; objectName: player.pawnPrefix + "-3" }
    Pawn { id: fourth; objectName: player.pawnPrefix + "-4" }
    Burst { id: hit; z: 2 * player.height; source: Qt.resolvedUrl("art/hit.svg") }
    Burst { id: sparkle; z: hit.z; source: Qt.resolvedUrl("art/sparkle.svg") }
}

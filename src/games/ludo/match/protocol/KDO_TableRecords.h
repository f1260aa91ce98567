#pragma once

#include "core/session/MVK_PlayerInfoVo.h"
#include "core/socket/MVK_SocketVo.h"
#include "games/common/events/TableIdVo.h"
#include "games/ludo/match/KDO_Enums.h"

namespace ostrel::ludo {

/// Every request and event that names only the table, and the base of those that say more.
struct KDO_TableIdSpecificVo : games::TableIdVo {
    using TableIdVo::TableIdVo;
};

using KDO_SendReadyCommandVo = KDO_TableIdSpecificVo;
using KDO_ChangeTableReqVo = KDO_TableIdSpecificVo;
using KDO_ForceReconnectReqVo = KDO_TableIdSpecificVo;

struct KDO_BoardPlayerStatsVo {
    int won = 0;
    int lost = 0;

    void Fields(JsonFields& f) { f("won", won)("lost", lost); }
};

struct KDO_BoardPlayerVo {
    QString playerId; ///< "PL1" to "PL4".
    QString userId;
    MVK_PlayerInfoVo playerInfo;
    int lives = 0;
    KDO_BoardPlayerStatsVo stats;

    void Fields(JsonFields& f);
};

/// "joinTableRes", and the table inside other events.
struct KDO_TableVo : KDO_TableIdSpecificVo {
    QString type; ///< The name of the mode.
    QList<KDO_BoardPlayerVo> players;
    QString myPlayerId;
    QString winningAmount;
    QString joinFee;
    QString endAt; ///< Server time.

    KDO_GameMode GetGameMode() const { return ToGameMode(type); }
    void Fields(JsonFields& f) override;
};

/// "playerLeftTable".
struct KDO_LeaveTableResVo : KDO_TableIdSpecificVo {
    QString player;

    KDO_LeaveTableResVo() = default;
    explicit KDO_LeaveTableResVo(const QString& player)
        : player(player)
    {
    }
    void Fields(JsonFields& f) override { f("player", player)("tableId", tableId); }
};

/// "leftPlayerList".
struct KDO_PlayerLeftResVo : MVK_SocketVo {
    QStringList playerIds;

    void Fields(JsonFields& f) override { f("playerIds", playerIds); }
};

/// One row of a result.
struct Players {
    QString playerId;
    QString name;
    std::optional<int> avatar;
    QString totalScore;
    QString winAmount;
    bool isWinner = false;

    /// Plain text: escape it before it goes into markup.
    QString GetName() const;
    QUrl GetAvatarSprite() const { return Avatars::Sprite(avatar); }
    void Fields(JsonFields& f);
};

/// "gameFinished".
struct KDO_GameCompletedResVo : KDO_TableIdSpecificVo {
    QString winner;
    QString winningAmount;
    QStringList winners;
    QList<Players> players;

    /// `winners`, or else the one `winner`; empty when nobody won.
    QStringList GetWinners() const;
    void Fields(JsonFields& f) override;
};

/// "roundFinished".
struct KDO_RoundFinishedVo : KDO_TableIdSpecificVo {
    QStringList winners;
    int roundNo = 0;

    void Fields(JsonFields& f) override { f("tableId", tableId)("winners", winners)("roundNo", roundNo); }
};

// The records below never travel: they put the pawns on the board.

struct KDO_PlayerStartCellVo {
    QString playerId;
    QString cellId;

    void Fields(JsonFields& f) { f("playerId", playerId)("cellId", cellId); }
};

struct KDO_PlayerStartCellResVo {
    QList<KDO_PlayerStartCellVo> startCells;

    void Fields(JsonFields& f) { f("startCells", startCells); }
};

struct KDO_PawnToCellVo {
    QString pawnId;
    QString cellId;

    void Fields(JsonFields& f) { f("pawnId", pawnId)("cellId", cellId); }
};

} // namespace ostrel::ludo

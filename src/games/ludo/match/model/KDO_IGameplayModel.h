#pragma once

#include "games/common/gameplay/GameplayModel.h"
#include "games/ludo/match/config/KDO_ConfigResponseVo.h"
#include "games/ludo/match/protocol/KDO_ReconnectRecords.h"

#include <memory>

namespace ostrel::ludo {

/// Everything about the table that is being joined or played, on the turn and dice of every board game. It outlives
/// the match's scene.
class KDO_IGameplayModel : public games::GameplayModel {
public:
    // The search for a table
    float EntryAmount = 0;
    int GamePlayerCount = 0;
    float WinAmount = 0;
    std::optional<KDO_TableTypeVo> TableType;
    /// The opponents who have been matched so far.
    QList<KDO_UserDetails> matchMakingUserDetails;
    /// Lets the waiting screen send its one "joinTable".
    bool CanSendFindTableRequest = false;
    /// In seconds.
    double FindTableTimeout() const { return findTableTimeout; }
    void SetTimeout(double seconds) { findTableTimeout = seconds; }

    // The table
    /// From the request for the scene until the game starts in it.
    bool IsOpeningGame = false;
    std::optional<KDO_TableVo> CurrentTable;
    std::optional<KDO_TournamentDataVo> CurrentTournamentData;
    std::optional<KDO_NextRoundVo> TournamentNextRoundVo;
    /// Shared, so that a screen can tell whether it is still the result that it showed.
    std::shared_ptr<const KDO_GameCompletedResVo> gameCompletedResVo;
    /// Whether the player saw that match end at the table, rather than hearing of it on reconnecting. Only a result
    /// that was seen may play again by itself.
    bool isResultWatched = true;
    /// The current table's id; empty without a table.
    QString TableId() const { return CurrentTable ? CurrentTable->tableId : ""; }
    /// Whether this player is at the current table, and has not left it.
    bool IsSeated(const QString& playerId) const
    {
        return CurrentTable && std::ranges::count(CurrentTable->players, playerId, &KDO_BoardPlayerVo::playerId) > 0;
    }
    KDO_GameMode gameMode() const { return mode; }
    void SetGameMode(KDO_GameMode gameMode) { mode = gameMode; }
    // Reconnection
    bool IsReconnected() const { return isReconnected; }
    void SetReconnected(bool reconnected) { isReconnected = reconnected; }
    const std::optional<KDO_GameReconnectResVo>& gameReconnectResVo() const { return gameReconnect; }
    void UpdateGameReconnectVoData(const KDO_GameReconnectResVo& payload) { gameReconnect = payload; }
    const std::optional<KDO_JoinWaitingReconnectResVo>& joinWaitingReconnectResVo() const { return waitingReconnect; }
    void UpdateJoinWaitingReconnectVoData(std::optional<KDO_JoinWaitingReconnectResVo> payload)
    {
        waitingReconnect = std::move(payload);
    }
    const std::optional<KDO_TournamentGameReconnectResVo>& tournamentReconnectResVo() const
    {
        return tournamentReconnect;
    }
    void UpdateTournamentReconnectVoData(const KDO_TournamentGameReconnectResVo& payload)
    {
        tournamentReconnect = payload;
        CurrentTournamentData = payload.tournamentData;
    }

    // Kept in the device's preferences, so they survive a restart
    virtual bool IsPlaying() const = 0;
    virtual void SetIsPlaying(bool playing) = 0;
    virtual bool IsMatching() const = 0;
    virtual void SetIsMatching(bool matching) = 0;
    /// The colour that was chosen in the lobby or, in a tournament, for that tournament.
    virtual KDO_PlayerColors PlayerColor() = 0;
    /// Only counts in a tournament for which no colour was saved.
    virtual void SetPlayerColor(KDO_PlayerColors color) = 0;

    /// Forgets the last match, as the scene opens (true) or closes (false).
    virtual void Clear(bool isOpeningGame) = 0;

    /// The last 30 lines, oldest first, for a bug report.
    virtual void AddConsoleLog(const QString& line) = 0;
    virtual QStringList GetConsoleData() const = 0;

protected:
    std::optional<KDO_GameReconnectResVo> gameReconnect;

private:
    std::optional<KDO_JoinWaitingReconnectResVo> waitingReconnect;
    std::optional<KDO_TournamentGameReconnectResVo> tournamentReconnect;
    double findTableTimeout = 0;
    KDO_GameMode mode = KDO_GameMode::classic;
    bool isReconnected = false;
};

} // namespace ostrel::ludo

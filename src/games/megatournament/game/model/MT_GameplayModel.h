#pragma once

#include "games/common/board/BoardRegistry.h"
#include "games/common/gameplay/GameplayModel.h"
#include "games/megatournament/game/MT_GameRecords.h"
#include "platform/injection/Inject.h"

namespace ostrel {
class PreferenceFile;
}

namespace ostrel::megatournament {

using MT_GameState = games::TurnState;

/// The entry that is being played: its table and tournament, and the turn of its game. It outlives the game's scene.
class MT_IGameplayModel : public games::GameplayModel {
public:
    // A fourth die starts the held ones again.
    MT_IGameplayModel()
        : GameplayModel(FullHand::StartAgain)
    {
    }

    /// The tournament's fee, as it came; nothing reads it.
    QString EntryAmount;
    /// Kept after the game, for the game-over screen.
    std::optional<MT_TableVo> CurrentTable;
    QString prizePool;
    /// From the request for the scene until it has loaded.
    bool IsOpeningGame = false;

    QString TableId() const { return CurrentTable ? CurrentTable->tableId : ""; }
    bool IsReconnected() const { return isReconnected; }
    void SetReconnected(bool reconnected) { isReconnected = reconnected; }
    const std::optional<MT_TournamentGameReconnectResVo>& gameReconnectResVo() const { return gameReconnect; }
    void UpdateGameReconnectVoData(const MT_TournamentGameReconnectResVo& reply) { gameReconnect = reply; }

    /// Kept in the device's preferences, under the key that Ludo shares, so that it survives a restart.
    virtual bool IsPlaying() const = 0;
    virtual void SetIsPlaying(bool playing) = 0;

    /// Forgets the last game's turn, as the scene opens (true) or closes (false). The table stays.
    virtual void Clear(bool isOpeningGame) = 0;

protected:
    std::optional<MT_TournamentGameReconnectResVo> gameReconnect;
    bool isReconnected = false;
};

class MT_GameplayModel : public MT_IGameplayModel, public Service {
public:
    bool IsPlaying() const override;
    void SetIsPlaying(bool playing) override;
    void Clear(bool isOpeningGame) override;

private:
    Inject<PreferenceFile> preferences{this};
};

/// The game's board. It outlives the scene, and is empty between games.
class MT_IBoardModel : public games::BoardRegistry {
public:
    /// A pawn's points, as text. No badge shows them: the player's own pawns are the only ones that score.
    void SetCurrentScore(const QString& pawnId, const QString& points) { pawnPoints.insert(pawnId, points); }
    QString PointsOf(const QString& pawnId) const { return pawnPoints.value(pawnId, "0"); }

    void Clear() override
    {
        BoardRegistry::Clear();
        pawnPoints.clear();
    }

private:
    QHash<QString, QString> pawnPoints;
};

class MT_BoardModel : public MT_IBoardModel { };

using MT_Cell = games::BoardCell;
using MT_PathCell = MT_Cell;
using MT_HomeCell = MT_Cell;
using MT_BaseCell = games::BaseCell;
using MT_FinalHomeCell = games::FinalHomeCell;
using MT_Pawn = games::Pawn;
using MT_Player = games::BoardPlayer;

} // namespace ostrel::megatournament

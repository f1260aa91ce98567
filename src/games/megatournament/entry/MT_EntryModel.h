#pragma once

#include "games/megatournament/game/MT_GameRecords.h"

namespace ostrel::megatournament {

/// The entry that is being played: its table and tournament. The turn of its game comes with the game's scene.
class MT_IEntryModel {
public:
    virtual ~MT_IEntryModel() = default;

    /// The tournament's fee, as it came; nothing reads it.
    QString EntryAmount;
    /// Kept after the game, for the game-over screen.
    std::optional<MT_TableVo> CurrentTable;
    QString prizePool;
    bool IsReconnected = false;
};

class MT_EntryModel : public MT_IEntryModel { };

} // namespace ostrel::megatournament

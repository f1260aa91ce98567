/*
 * Implements the gameplay model as an injectable service, with its flags in the preferences and
 * its colour and log lines in memory.
 */
#pragma once

#include "games/ludo/match/model/KDO_IGameplayModel.h"
#include "platform/injection/Inject.h"

namespace ostrel {
class PreferenceFile;
}

namespace ostrel::ludo {

class KDO_GameplayModel : public KDO_IGameplayModel, public Service {
public:
    void PostConstruct() override;

    bool IsPlaying() const override;
    void SetIsPlaying(bool playing) override;
    bool IsMatching() const override;
    void SetIsMatching(bool matching) override;
    KDO_PlayerColors PlayerColor() override;
    void SetPlayerColor(KDO_PlayerColors color) override;

    void Clear(bool isOpeningGame) override;

    void AddConsoleLog(const QString& line) override;
    QStringList GetConsoleData() const override;

private:
    std::optional<KDO_PlayerColors> SavedTournamentColor(const QString& tournamentId) const;

    Inject<PreferenceFile> preferences{this};
    // A cache that PlayerColor rewrites as it reads, which is why that getter is not const.
    KDO_PlayerColors playerColor = KDO_PlayerColors::Blue;
    // Changed in AddConsoleLog alone, which keeps it within its limit.
    QStringList messageData;
};

} // namespace ostrel::ludo

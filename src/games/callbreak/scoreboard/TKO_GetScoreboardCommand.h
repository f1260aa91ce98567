#pragma once

#include "core/commands/MVK_BackendCommand.h"
#include "games/callbreak/TKO_GameSignals.h"
#include "games/callbreak/model/TKO_IGameModel.h"

namespace ostrel::callbreak {

/// A past table's scoreboard, for the game history.
class TKO_GetScoreboardCommand : public MVK_BackendCommand {
public:
    void Execute() override;

protected:
    void OnSuccess(const MVK_BackendResponseVo& response) override;
    void OnFailure(const MVK_BackendResponseVo& response, bool shouldRetry, bool showQuitOnRetry) override;
    void OnRetry() override { Resend(); }

private:
    Inject<TKO_IGameModel> gameModel{this};
    Inject<TKO_GameSignals> gameSignals{this};
    /// Whether a later request has been made: this answer would land in that one's popup.
    bool IsStale() const;

    QString tableId = "";
    int request = 0;
};

} // namespace ostrel::callbreak

#pragma once

#include "games/ludo/match/KDO_MatchActor.h"

namespace ostrel::ludo {

class KDO_IGameModel;

/// Takes the player to wherever the server says that their table is: the match, the search or the result.
class KDO_ReconnectGameCommand : public KDO_MatchCommand {
public:
    void Execute() override;

private:
    void FindTableType();
    void Reset();
    void OnGameReconnect();
    void StartReconnection();
    void ResumeMatch();
    void ResumeSearch();
    void OnCompleted();
    void OnDiscarded();
    void ShowResultScreen();
    bool IsCurrentTable() const;
    void LogOtherTable() const;

    Inject<KDO_IGameModel> gameModel{this};
    MVK_SocketVo socketVo;
    std::optional<KDO_GameReconnectResVo> reply;
};

} // namespace ostrel::ludo

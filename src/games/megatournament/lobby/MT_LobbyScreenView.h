/*
 * Pairs the lobby's view with the mediator that drives it: the mediator receives the configuration
 * and passes it to OnSetData, which starts the listing and the header.
 */
#pragma once

#include "core/lobby/MVK_LobbyMediator.h"
#include "core/lobby/MVK_LobbyView.h"
#include "games/common/connection/GameConnection.h"
#include "games/megatournament/lobby/MT_TournamentListingView.h"
#include "games/megatournament/tournament/MT_TournamentActor.h"

namespace ostrel::megatournament {

/// The mega tournament's home: its header and count of players, and the listing of tournaments.
class MT_LobbyScreenView : public MVK_LobbyView {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(ostrel::megatournament::MT_TournamentListingView, tournamentListingView)

public:
    using MVK_LobbyView::MVK_LobbyView;

    void OnSetData(const MT_ConfigResponseVo& config);
};

class MT_LobbyScreenMediator : public MT_TournamentActor<MVK_LobbyMediator> {
public:
    ViewOf<MT_LobbyScreenView> view{this};

protected:
    void OnRegister() override;
    void OnStart() override;
    void SetConfig(const MVK_BackendResponseVo& response) override;
    // Both hooks end in the same work, so SetData has to cope with being reached through either
    // one.
    void InitializeData() override { SetData(); }
    void SetData() override;

private:
    void OnDeeplinking(const QString& location);
    void OnUsersCountReceived(const MVK_SocketVo& socketVo);

    // Tied to this mediator and this game's id; SetData uses it to ask for the count of users,
    // which comes back through OnUsersCountReceived.
    games::GameConnection connection{this, MT_GameId};
};

} // namespace ostrel::megatournament

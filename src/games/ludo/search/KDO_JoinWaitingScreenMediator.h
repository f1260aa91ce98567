#pragma once

#include "core/views/MVK_EventMediator.h"
#include "games/ludo/match/protocol/KDO_Connection.h"
#include "games/ludo/search/KDO_JoinWaitingScreenView.h"

namespace ostrel {
struct MVK_SocketVo;
}

namespace ostrel::ludo {

class KDO_GameSignals;
class KDO_IGameplayModel;

/// Asks for a table and waits for it. The end of the timer does not end the search: only the server's "notJoined"
/// does, since a table may have formed at the last moment.
class KDO_JoinWaitingScreenMediator : public MVK_EventMediator {
public:
    ViewOf<KDO_JoinWaitingScreenView> view{this};

protected:
    void OnRegister() override;
    void OnStart() override;
    void OnRemove() override;

private:
    void AddListeners();
    void BeginSearch(bool canSend);
    void SetUserDetails(QList<KDO_UserDetails> users);

    void OnTableTimeoutResponse(const MVK_SocketVo& socketVo);
    void OnNewUserJoined(const MVK_SocketVo& socketVo);
    void OnJoinTableResponse(const MVK_SocketVo& socketVo);
    void OnExpection(const MVK_SocketVo& socketVo);
    void ScheduleCheck(double seconds);
    void CheckIfJoined();
    void NotJoined();

    void OnTimerEndPopUp();
    void TryAgainClick();
    void HomeButtonClick();
    void OnClickedBackButton();
    void OnClickedYesConfirmationPopup();
    void OnNoButtonClicked();
    void CloseOwnPopups();
    void OpenLobby();

    Inject<KDO_GameSignals> gameSignals{this};
    Inject<KDO_IGameplayModel> gameplayModel{this};
    KDO_Connection connection{this};
    /// The time-out or the leave dialog, until it is answered.
    Weak<MVK_PanelView> question;
    RoutineHandle nextCheck;
    /// The server has the player in its queue, so there is something to leave.
    bool isTableTimeoutReceived = false;
};

} // namespace ostrel::ludo

#pragma once

#include "core/requests/MVK_DialogVo.h"
#include "games/ludo/tournament/KDO_TournamentMediator.h"
#include "games/ludo/tournament/details/KDO_TournamentDetailsPopupView.h"

namespace ostrel {
class PreferenceFile;
struct MVK_ConfirmationPopupVo;
} // namespace ostrel

namespace ostrel::ludo {

class KDO_IGameModel;

class KDO_TournamentDetailsPopupMediator : public KDO_TournamentMediator {
public:
    ViewOf<KDO_TournamentDetailsPopupView> view{this};

protected:
    void OnRegister() override;

private:
    void ListenToView();
    void ListenToServer();
    void ShowBalance();
    void ShowFeeBreakdown();

    void RequestStatus();
    void OnUserTournamentStatusReceived(const MVK_BackendResponseVo& response);
    void ShowRegistration();
    Routine CountDown(QDateTime target, bool roundCanStart);
    Routine RefreshAtEachRoundsEnd();
    /// The number of the latest round of this tournament that the player was called to, once its time is up; else 0.
    int EndedRound() const;
    void OnRegistrationClosed();
    void LeaveWith(MVK_ConfirmationPopupVo notice);

    void OnJoinClicked();
    void OnJoined(const MVK_BackendResponseVo& response);
    void OnPlayClicked();
    void SetOrdering(bool isUnderWay);
    void ChooseColour(const QString& colour);
    void LoadSavedColour();

    void OnCloseClicked();
    void OnRulesClicked();
    void OnShareClicked();
    void OnTournamentChanged(const MVK_SocketVo& event);
    void OnTournamentTerminated(const MVK_SocketVo& event);

    Inject<KDO_IGameModel> gameModel{this};
    Inject<PreferenceFile> preferences{this};

    TournamentItem tournamentItem;
    KDO_UserRegistrationStatusVo userRegistrationStatus;
    /// A name or a number of `KDO_PlayerColors`.
    QString gotiColour = "Blue";
    RoutineHandle countdown;
    /// Join or Play waits for its answer.
    bool isOrdering = false;
    /// A refusal to join, said only if the status that was asked for after it shows the player out.
    std::optional<MVK_ConfirmationPopupVo> refusalToConfirm;
};

} // namespace ostrel::ludo

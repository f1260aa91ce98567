#pragma once

#include "core/header/MVK_HeaderView.h"
#include "core/panels/MVK_PanelView.h"
#include "games/common/tournament/TournamentShareMediator.h"
#include "games/megatournament/lobby/MT_TournamentCardView.h"

namespace ostrel::megatournament {

/// Where an entry is bought: the tournament's card, the player's entries and scores, and what the fee takes.
class MT_TournamentDetailsPopupView : public MVK_PanelView {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF_AS(ostrel::Button, Closebutton, closebutton)
    SCENE_REF_AS(ostrel::Button, TournamenttLeaderBoardButton, tournamenttLeaderBoardButton)
    SCENE_REF_AS(ostrel::Button, WinningsButton, winningsButton)
    SCENE_REF_AS(ostrel::Button, PlayButton, playButton)
    SCENE_REF_AS(ostrel::Button, MyEntriesButton, myEntriesButton)
    SCENE_REF(ostrel::Label, yourScoreValueText)
    SCENE_REF(ostrel::Label, highScoreValueText)
    SCENE_REF(ostrel::Label, numberEntriesRemainingText)
    SCENE_REF(ostrel::Label, moneyDeductionText)
    SCENE_REF(ostrel::Label, tournamentCompletionText)
    SCENE_REF(ostrel::Label, totalWinningsText)
    SCENE_REF(ostrel::Label, timerText)
    SCENE_REF(ostrel::Label, timerHeaderText)
    /// What shows only while the tournament runs, and only once it has ended.
    SCENE_REF(QQuickItem, liveObject)
    SCENE_REF(QQuickItem, completedObject)
    SCENE_REF(ostrel::megatournament::MT_TournamentCardView, tournamentCardView)
    SCENE_REF(ostrel::MVK_HeaderView, headerView)

public:
    Signal<> TournamenttLeaderBoardClick;
    Signal<> CloseButtonClick;
    Signal<> WinningsClick;
    Signal<> OnPlayClick;
    Signal<> OnUserEntriesClickEvent;

    void OnTournamentDetailsShow(const MT_TournamentItem& item);
    void SetViewOnTournamentState(bool isActive);
    void OnBetCalculationAmountShow(const QString& text);
    void UpdateMyLeaderboardData(const QString& myWinnings);
    void ShowLoader();
    void HideLoader();
    /// The balance and the help at the top, with the logo where a lobby has its back button.
    void SetHeader(std::optional<QList<MVK_Learning>> learnings);

protected:
    void OnCreate() override;
    void OnUpdate(double deltaTime) override;

private:
    MT_TournamentItem tournamentItem;
};

class MT_TournamentDetailsPopupMediator : public MT_TournamentActor<MVK_EventMediator> {
public:
    ViewOf<MT_TournamentDetailsPopupView> view{this};

protected:
    void OnRegister() override;

private:
    void SetTournamentItem();
    void ShowTournamentState();
    QString FeeSplitText(double fee) const;
    void OnPlayClicked();
    void OnCloseClicked();
    void OnTournamentDataReceived(bool hasDataReceived);
    void OnTournamentTerminated(const MVK_SocketVo& event);

    MT_TournamentItem tournamentItem;
};

/// The card of which a picture is shared, with the invitation.
class MT_TournamentDetailsSharePopupView : public MVK_PanelView {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(ostrel::megatournament::MT_TournamentCardView, tournamentCardView)

public:
    void OnFinishedTournamentDetailsShow(const MT_TournamentItem& item) { tournamentCardView->SetTournamentItem(item); }
};

class MT_TournamentDetailsSharePopupMediator : public MT_TournamentActor<games::TournamentShareMediator> {
public:
    ViewOf<MT_TournamentDetailsSharePopupView> view{this};

protected:
    void OnRegister() override;
};

} // namespace ostrel::megatournament

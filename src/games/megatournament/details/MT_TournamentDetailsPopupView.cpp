/*
 * Shows the selected tournament, sells an entry to it and prepares its card for sharing. The
 * details mediator copies the selection from the model, fills the view and asks for the
 * leaderboard, whose answer brings the winnings and unlocks the entries button. A press on play
 * locks the button until TournamentDataReceived either closes the popup or unlocks it again. The
 * share mediator fills its card, starts the sharing and closes its panel once the application
 * regains focus.
 */
#include "games/megatournament/details/MT_TournamentDetailsPopupView.h"

#include "core/extensions/MVK_CurrencyExtensions.h"
#include "core/extensions/MVK_StringExtensions.h"
#include "core/model/MVK_IAppModel.h"
#include "core/services/MVK_ILocalizationService.h"
#include "core/signals/MVK_AppSignals.h"
#include "core/socket/ReadEvent.h"
#include "games/common/tournament/FeeBreakdown.h"
#include "games/megatournament/details/MT_TournamentWinners.h"
#include "games/megatournament/game/MT_GameRecords.h"
#include "games/megatournament/game/scene/MT_SceneCommands.h"
#include "platform/routines/Clock.h"
#include "platform/text/Format.h"

namespace ostrel::megatournament {
namespace {
using namespace MT_PanelConstants;
} // namespace

void MT_TournamentDetailsPopupView::OnCreate()
{
    MVK_PanelView::OnCreate();
    ListenToClick(Closebutton->Clicked, CloseButtonClick);
    ListenToClick(TournamenttLeaderBoardButton->Clicked, TournamenttLeaderBoardClick);
    ListenToClick(WinningsButton->Clicked, WinningsClick);
    ListenToClick(MyEntriesButton->Clicked, OnUserEntriesClickEvent);
    // The button is locked before the click is passed on, so a quick second press cannot send
    // another entry, and an answer that comes at once can still unlock it.
    ListenToClick(PlayButton->Clicked, [this] {
        ShowLoader();
        OnPlayClick.Dispatch();
    });
    // Stays locked until the leaderboard's answer reaches UpdateMyLeaderboardData.
    MyEntriesButton->SetInteractable(false);
    // The card counts down, and the popup shows its count.
    SetUpdating(true);
}

void MT_TournamentDetailsPopupView::OnUpdate(double)
{
    timerText->SetText(tournamentCardView->GetTimerText());
}

void MT_TournamentDetailsPopupView::OnTournamentDetailsShow(const MT_TournamentItem& item)
{
    tournamentItem = item;
    tournamentCardView->SetTournamentItem(item);
    numberEntriesRemainingText->SetText(ToText(item.EntriesLeft()));
    yourScoreValueText->SetText(ToText(item.myHighestScore));
    highScoreValueText->SetText(ToText(item.highestScore));
    // A placeholder until the leaderboard's answer brings the real sum.
    totalWinningsText->SetText("0");
}

void MT_TournamentDetailsPopupView::SetViewOnTournamentState(bool isActive)
{
    // A running tournament with 0 entries left hides the button and the fee text, yet still shows
    // as live.
    const bool canPlay = isActive && tournamentItem.EntriesLeft() > 0;
    PlayButton->setVisible(canPlay);
    moneyDeductionText->setVisible(canPlay);
    liveObject->setVisible(isActive);
    completedObject->setVisible(!isActive);
    tournamentCompletionText->setVisible(!isActive);
    timerHeaderText->SetKey(isActive ? "MT_TournamentLeaderboard_013" : "MT_TournamentLeaderboard_015");
}

void MT_TournamentDetailsPopupView::OnBetCalculationAmountShow(const QString& text)
{
    localizationService->LocalizeText(moneyDeductionText, text, false);
}

void MT_TournamentDetailsPopupView::UpdateMyLeaderboardData(const QString& myWinnings)
{
    MyEntriesButton->SetInteractable(true);
    totalWinningsText->SetText(ToCurrency(myWinnings));
}

void MT_TournamentDetailsPopupView::ShowLoader()
{
    PlayButton->SetInteractable(false);
    PlayButton->SetBusy(true);
}

void MT_TournamentDetailsPopupView::HideLoader()
{
    // Undoes both halves of ShowLoader; leaving out either would keep the button spinning or dead
    // after a failed entry.
    PlayButton->SetBusy(false);
    PlayButton->SetInteractable(true);
}

void MT_TournamentDetailsPopupView::SetHeader(std::optional<QList<MVK_Learning>> learnings)
{
    headerView->Initialize(std::move(learnings), false);
    Closebutton->setVisible(true);
}

void MT_TournamentDetailsPopupMediator::OnRegister()
{
    MVK_EventMediator::OnRegister();
    // A copy, so the popup keeps its tournament even if the selection changes later. Without a
    // selection it works on a default item.
    tournamentItem = tournamentModel->selectedTournament.value_or(MT_TournamentItem());
    // The leaderboard model is set to this tournament before the request below, whose answer is
    // read from that model.
    leaderboardModel->Initialise(tournamentItem.id);
    Listen(view->CloseButtonClick, &MT_TournamentDetailsPopupMediator::OnCloseClicked);
    Listen(view->OnPlayClick, &MT_TournamentDetailsPopupMediator::OnPlayClicked);
    Listen(view->WinningsClick, [this] {
        OpenPanel(MT_TournamentWinnersPopupVo(MT_PopupNames::TOURNAMENT_WINNINGS_POPUP, tournamentItem.name,
                                              tournamentItem.winningPrizes));
    });
    Listen(view->OnUserEntriesClickEvent, [this] { OpenPopup(MT_PopupNames::LeaderboardEntriesPopup); });
    Listen(view->TournamenttLeaderBoardClick, [this] { OpenPopup(MT_PopupNames::LeaderboardPopup); });
    Listen(gameSignals->OnTournamentForceTerminated, &MT_TournamentDetailsPopupMediator::OnTournamentTerminated);
    Listen(gameSignals->TournamentDataReceived, &MT_TournamentDetailsPopupMediator::OnTournamentDataReceived);
    Listen(gameSignals->SetTournamentLeaderboard,
           [this] { view->UpdateMyLeaderboardData(leaderboardModel->totalWinnings()); });
    // Sent after the listeners are in place, so that even an immediate answer is heard.
    gameSignals->GetTournamentLeaderboard.Dispatch(tournamentItem.id);
    SetTournamentItem();
    // Without a loaded configuration the header gets no list at all, which is distinct from an
    // empty one.
    view->SetHeader(gameModel->Config ? std::optional(gameModel->Config->GetLearningByTags()) : std::nullopt);
}

void MT_TournamentDetailsPopupMediator::SetTournamentItem()
{
    view->OnTournamentDetailsShow(tournamentItem);
    ShowTournamentState();
    view->OnBetCalculationAmountShow(FeeSplitText(tournamentItem.JoinFee()));
}

void MT_TournamentDetailsPopupMediator::ShowTournamentState()
{
    // Asks the item anew on each call, so a later call can switch the popup from live to
    // completed.
    view->SetViewOnTournamentState(!tournamentItem.HasEnded());
}

QString MT_TournamentDetailsPopupMediator::FeeSplitText(double fee) const
{
    // The configured share is converted to a number before the split is worked out.
    const double bonusShare = ToDouble(appModel->AppConfig.commissions.bonusCommission);
    const auto split = games::FeeBreakdown::Of(fee, appModel->Profile.wallet, bonusShare);
    // When no split comes back for this fee and wallet, another text takes the place of the
    // breakdown.
    return split ? split->Text(*localizationService, "MT_PlayClassic_005")
                 : localizationService->GetText("MT_PlayClassic_006");
}

void MT_TournamentDetailsPopupMediator::OnPlayClicked()
{
    PlayTournamentAfterScene(*this, *gameSignals);
}

void MT_TournamentDetailsPopupMediator::OnCloseClicked()
{
    ClosePanel();
    // The lobby is told to reload on closing by hand or by termination, but not when the popup
    // closes because a game starts.
    gameSignals->RefershTournamentLobby.Dispatch();
}

void MT_TournamentDetailsPopupMediator::OnTournamentDataReceived(bool hasDataReceived)
{
    if (hasDataReceived)
        return ClosePanel();
    // The entry's game is not starting, so the popup stays. Its state is shown again first, as the
    // tournament may have ended during the wait, and then the button is released.
    ShowTournamentState();
    view->HideLoader();
}

void MT_TournamentDetailsPopupMediator::OnTournamentTerminated(const MVK_SocketVo& event)
{
    const auto ended = ReadEvent<MT_TournamentTerminatedResVo>(event);
    // The event may concern another tournament, or fail to be read; in both cases the popup stays
    // open.
    if (ended && ended->tournamentId == tournamentItem.id)
        OnCloseClicked();
}

void MT_TournamentDetailsSharePopupMediator::OnRegister()
{
    MVK_EventMediator::OnRegister();
    const MT_TournamentItem item = tournamentModel->selectedTournament.value_or(MT_TournamentItem());
    // The card must carry the tournament before the sharing starts on the next line.
    view->OnFinishedTournamentDetailsShow(item);
    ShareScreen(gameModel->Config ? gameModel->Config->shareOneLink : QString(), true);
    // Back from the share sheet.
    Listen(appSignals->OnApplicationFocus, [this](bool hasFocus) {
        // Losing focus, as when the share sheet opens, is ignored; the panel closes on the return.
        if (!hasFocus)
            return;
        MVK_Debug::Log("App resumed after losing focus");
        ClosePanel();
    });
}

} // namespace ostrel::megatournament

/*
 * Runs the popup in which a player joins a tournament, waits for its start and enters it. Requests
 * go out as game signals, and their answers update the item and the registration status kept here,
 * from which ShowRegistration works out the state to show. A countdown calls ShowRegistration
 * again when its target is reached, while a second routine asks for a new status after a round has
 * ended. The flag isOrdering separates a pending Join or Play from a mere status request, so that
 * a status answer doesn't free the buttons too early.
 */
#include "games/ludo/tournament/details/KDO_TournamentDetailsPopupMediator.h"

#include "core/errors/MVK_BackendErrorResponseVo.h"
#include "core/extensions/MVK_CurrencyExtensions.h"
#include "core/extensions/MVK_StringExtensions.h"
#include "core/model/MVK_IAppModel.h"
#include "core/panels/MVK_RecordPanelVo.h"
#include "core/requests/MVK_Dialogs.h"
#include "core/services/MVK_ILocalizationService.h"
#include "core/signals/MVK_AppSignals.h"
#include "core/socket/ReadEvent.h"
#include "games/common/tournament/FeeBreakdown.h"
#include "games/ludo/match/model/KDO_IGameModel.h"
#include "platform/routines/Clock.h"
#include "platform/storage/PreferenceFile.h"
#include "platform/text/Markup.h"

namespace ostrel::ludo {
namespace {

using Self = KDO_TournamentDetailsPopupMediator;
using State = KDO_TournamentDetailsPopupView::State;
using namespace KDO_BackendConstants::KDO_RequestEndpoints;

// In seconds: how often the countdown is redrawn and the end of a round is looked for.
constexpr double TickTime = 0.25;

double SecondsBetween(const QDateTime& from, const QDateTime& to)
{
    return std::chrono::duration<double>(to - from).count();
}

/// By the device's clock.
double SecondsUntil(const QDateTime& time)
{
    return SecondsBetween(Clock::Get().UtcNow(), time);
}

} // namespace

void KDO_TournamentDetailsPopupMediator::OnRegister()
{
    MVK_EventMediator::OnRegister();
    const auto selected = SelectedTournament();
    if (!selected)
        return;
    // A copy of its own: the model's selection can be changed elsewhere while the popup is open.
    // It must be filled before the balance and the status request, which read the fee and the id.
    // Listeners come before the request, so that even an immediate answer is heard.
    tournamentItem = *selected;
    ListenToView();
    ListenToServer();
    view->ShowTournament(tournamentItem);
    ChooseColour(gotiColour);
    ShowBalance();
    RequestStatus();
    StartRoutine(RefreshAtEachRoundsEnd());
}

void KDO_TournamentDetailsPopupMediator::ListenToView()
{
    Listen(view->CloseButtonClick, &Self::OnCloseClicked);
    Listen(view->RulesButtonClick, &Self::OnRulesClicked);
    Listen(view->JoinButtonClick, &Self::OnJoinClicked);
    Listen(view->OnPlayClick, &Self::OnPlayClicked);
    Listen(view->OnShareClick, &Self::OnShareClicked);
    Listen(view->OnColorToggleClick, [this](KDO_PlayerColors colour) { ChooseColour(ToText(colour)); });
    Listen(view->WalletButtonClick, [this] { OpenPopup(MVK_PopupNames::WALLET_POPUP); });
    Listen(view->WinningsClick, [this] { OpenPrizeTable(tournamentItem.name, tournamentItem.winningPrizes); });
    Listen(view->TournamenttLeaderBoardClick, [this] {
        MVK_Debug::Log("OnTournamenttLeaderBoardClicked");
        OpenLeaderboard(tournamentItem.id, tournamentItem.currentRoundNo);
    });
}

void KDO_TournamentDetailsPopupMediator::ListenToServer()
{
    Listen(gameSignals->RefreshUserTournamentStatus, &Self::OnUserTournamentStatusReceived);
    Listen(gameSignals->GetJoinedTournament, &Self::OnJoined);
    Listen(gameSignals->RefreshTournamentUI, &Self::OnTournamentChanged);
    Listen(gameSignals->OnTournamentForceTerminated, &Self::OnTournamentTerminated);
    // With no round to enter, what is shown is out of date: the round may have ended without the player.
    Listen(gameSignals->ForceReconnectFailed, [this] {
        SetOrdering(false);
        RequestStatus();
    });
    ListenToFailure(JOINTOURNAMENT_DETAILS, [this] { SetOrdering(false); });
    // A failed status request ends its own loading only; a Join or Play still waiting keeps the
    // buttons busy.
    ListenToFailure(TOURNAMENT_USER_STATUS, [this] { view->SetLoading(isOrdering); });
    Listen(appSignals->SetWallet, &Self::ShowBalance);
    // The status may have aged while the application was in the background, so regaining focus
    // asks again; losing it does nothing.
    Listen(appSignals->OnApplicationFocus, [this](bool hasFocus) {
        if (hasFocus)
            RequestStatus();
    });
}

void KDO_TournamentDetailsPopupMediator::ShowBalance()
{
    view->walletText->SetText(ToCurrency(appModel->Profile.wallet.Total()));
    ShowFeeBreakdown();
}

// An empty split means that the wallet can't be divided up for this fee; the text then warns in
// the danger colour, with the same key that titles the notice of OnJoinClicked.
void KDO_TournamentDetailsPopupMediator::ShowFeeBreakdown()
{
    const auto split = games::FeeBreakdown::Of(ToDouble(tournamentItem.joinFee), appModel->Profile.wallet,
                                               ToDouble(appModel->AppConfig.commissions.bonusCommission));
    const QString text = split ? split->Text(*localizationService, "KDO_PlayClassic_005")
                               : localizationService->GetText("KDO_PlayClassic_006");
    localizationService->LocalizeText(view->betCalculationText, text, false);
    view->betCalculationText->SetColor(split ? Theme::TextMuted : Theme::Danger);
}

void KDO_TournamentDetailsPopupMediator::RequestStatus()
{
    gameSignals->GetUserTournamentStatus.Dispatch(tournamentItem.id);
    view->SetLoading(true);
}

void KDO_TournamentDetailsPopupMediator::OnUserTournamentStatusReceived(const MVK_BackendResponseVo& response)
{
    // An unreadable answer keeps the last known status instead of resetting the player to
    // unregistered.
    userRegistrationStatus = response.GetData<KDO_UserRegistrationStatusVo>().value_or(userRegistrationStatus);
    // The exchange empties the pending refusal, so one status settles it for good. If that status
    // says registered, the refusal is dropped unsaid and the popup goes on as joined.
    if (auto refusal = std::exchange(refusalToConfirm, std::nullopt); refusal && !userRegistrationStatus.isRegistered)
        return LeaveWith(*refusal);
    ShowRegistration();
}

// Derives the state from the status and the clock, and can be called again whenever either has
// changed. A registered player is Joined before the start; after it, canPlay decides between
// Playable and Eliminated. Anyone else sees Open until registration ends. With registration ending
// in 90 seconds, an unregistered player gets Open and a 90-second countdown, whose end leads back
// here and on to OnRegistrationClosed.
void KDO_TournamentDetailsPopupMediator::ShowRegistration()
{
    // Bound by the order of the members in KDO_UserRegistrationStatusVo: swapping two flags there
    // would swap their meaning here without an error.
    const auto [canPlay, isRegistered] = userRegistrationStatus;
    MVK_Debug::LogFormat("<TournamentDetailsMeditor/OnUserTournamentStatusReceived> {0}", isRegistered);
    const QDateTime start = ToDateTime(tournamentItem.startAt);
    const QDateTime registrationEnd = ToDateTime(tournamentItem.registerTill);
    const bool hasStarted = SecondsUntil(start) <= 0;
    // Stopped before another can be started below, so two countdowns never draw on the same
    // labels.
    countdown.Stop();

    if (isRegistered) {
        view->ShowState(!hasStarted ? State::Joined : canPlay ? State::Playable : State::Eliminated);
        // Brings back the colour the player joined with, which may differ from the default set on
        // opening.
        LoadSavedColour();
    } else if (SecondsUntil(registrationEnd) > 0) {
        view->ShowState(State::Open);
    } else {
        return OnRegistrationClosed();
    }
    view->SetLoading(isOrdering);
    // A registered player past the start has nothing left to count down to, so the dial is shown
    // full.
    if (isRegistered && hasStarted)
        view->FinishDial();
    else
        countdown = StartRoutine(CountDown(isRegistered ? start : registrationEnd, isRegistered));
}

Routine KDO_TournamentDetailsPopupMediator::CountDown(QDateTime target, bool roundCanStart)
{
    // The full dial stands for the time from the tournament's creation to the target, not from the
    // opening of the popup, so reopening it shows the same progress.
    const double total = SecondsBetween(ToDateTime(tournamentItem.createdAt), target);
    // The rest is measured against the clock on each pass, so late ticks don't add up and time
    // spent suspended is caught up at once.
    for (double remaining = SecondsUntil(target); remaining > 0; remaining = SecondsUntil(target)) {
        view->SetCountdown(remaining, total);
        // With 0.1 seconds left it waits 0.1 and not a whole tick, so the change of state isn't
        // delayed.
        co_await Seconds(std::min(remaining, TickTime));
    }
    if (roundCanStart) {
        // A status fetched before the start may still say that the player can't play, which would
        // now read as Eliminated. The start itself opens the first round, so the flag is set here
        // until the next status replaces it.
        userRegistrationStatus.canPlay = true;
        MVK_Debug::LogFormat("User registered , can play is {0} , Is started {0}", true);
    }
    ShowRegistration();
}

Routine KDO_TournamentDetailsPopupMediator::RefreshAtEachRoundsEnd()
{
    // A round that the player was called to and did not enter ends without them, and Play would find nothing: only
    // the server can say how it went. A round already over on opening is in the first status.
    for (int refreshed = EndedRound();; co_await Seconds(TickTime)) {
        // Compared with the highest round already handled, so each end is asked about once. With
        // round 1 handled, the call to round 2 makes EndedRound return 0 and nothing happens; when
        // round 2 is over it returns 2, and one request goes out.
        if (const int ended = EndedRound(); ended > refreshed) {
            refreshed = ended;
            RequestStatus();
        }
    }
}

int KDO_TournamentDetailsPopupMediator::EndedRound() const
{
    const auto called = tournamentModel->CalledRound(tournamentItem.id);
    // Server time is used here, unlike in the countdown. The span is negative once the end has
    // passed, and the round counts as over only when RoundSettlingSeconds more have gone by,
    // leaving the server time to settle it.
    if (!called || appModel->ServerTime.GetTimeSpan(called->endAt) > -RoundSettlingSeconds)
        return 0;
    return called->roundNo;
}

void KDO_TournamentDetailsPopupMediator::OnRegistrationClosed()
{
    // A player whose request to join is under way may still have got in.
    if (isOrdering)
        return;
    MVK_Debug::Log("Registration closed");
    view->SetLoading(false);
    LeaveWith(Notice("KDO_TournamentDetails_012", "KDO_TournamentDetails_013"));
}

// Ends the popup's work with a notice whose confirmation leads to the lobby. The notice is taken
// by value because its Yes handler is replaced here.
void KDO_TournamentDetailsPopupMediator::LeaveWith(MVK_ConfirmationPopupVo notice)
{
    // Without these three stops, a tick, a regained focus or a late status could redraw the popup
    // or raise a second notice over this one.
    countdown.Stop();
    StopListening(appSignals->OnApplicationFocus);
    StopListening(gameSignals->RefreshUserTournamentStatus);
    notice.OnYesButtonClicked = Guard([this] {
        OpenScreen(KDO_ScreenNames::LOBBY_SCREEN);
        ClosePanel();
    });
    OpenPanel(notice);
}

void KDO_TournamentDetailsPopupMediator::OnJoinClicked()
{
    // Checked before anything is sent: with too little money the player gets a notice, and the
    // popup stays open and usable.
    if (!appModel->Profile.wallet.CanJoinTable(ToDouble(tournamentItem.joinFee)))
        return OpenPanel(Notice("KDO_PlayClassic_006", "KDO_TournamentDetails_011"));
    // Set before the dispatch, so that an immediate answer, which clears the flag, isn't
    // overwritten afterwards.
    SetOrdering(true);
    gameSignals->SetJoinTournament.Dispatch(tournamentItem.id);
}

void KDO_TournamentDetailsPopupMediator::OnJoined(const MVK_BackendResponseVo& response)
{
    if (response.IsBadRequest()) {
        if (const auto refusal = response.GetData<MVK_BackendErrorResponseVo>()) {
            SetOrdering(false);
            const auto notice = TextNotice(
                "Confirmation_089",
                Markup::Escape(refusal->message + " " + localizationService->GetText("KDO_TournamentDetails_505")));
            // This kind of refusal is final and needs no confirmation by a status request.
            if (refusal->IsUnableToJoinTournament())
                return LeaveWith(notice);
            // A join whose answer was lost, and was sent again, is refused although the player is in: the status
            // decides.
            refusalToConfirm = notice;
            RequestStatus();
        }
    }
    if (!response.IsSuccess())
        return;

    // Only a readable record of this same tournament replaces the one shown; otherwise the old one
    // stays.
    if (const auto joined = response.GetData<TournamentItem>(); joined && joined->id == tournamentItem.id)
        tournamentItem = *joined;
    MVK_Debug::LogFormat("<TournamentDetails> {0}", tournamentItem.totalRounds);
    // Stored under the tournament's id and before ShowRegistration, which reads the colour back
    // through LoadSavedColour and would otherwise restore an older choice.
    preferences->SetString(tournamentItem.id,
                           ToJson(KDO_SaveTournamentInfoVo{tournamentItem.id, gotiColour, tournamentItem.endAt}));
    userRegistrationStatus.isRegistered = true;
    // Cleared without SetOrdering because ShowRegistration passes the flag on to the view; it has
    // to be false by then, or the buttons would stay busy.
    isOrdering = false;
    view->ShowTournament(tournamentItem);
    ShowRegistration();
    appSignals->GetWallet.Dispatch();
}

void KDO_TournamentDetailsPopupMediator::OnPlayClicked()
{
    // Listening starts before the dispatch so that the signal can't be missed, and ends with its
    // first arrival. If there is no round to enter, ForceReconnectFailed releases the buttons
    // instead.
    Listen(gameSignals->ReconnectTournament, [this] {
        StopListening(gameSignals->ReconnectTournament);
        SetOrdering(false);
    });
    SetOrdering(true);
    gameSignals->ForcedJoinTournament.Dispatch(tournamentItem.id);
}

void KDO_TournamentDetailsPopupMediator::SetOrdering(bool isUnderWay)
{
    isOrdering = isUnderWay;
    view->SetLoading(isUnderWay);
}

// Text that names no known colour changes nothing, so gotiColour stays valid for saving. A choice
// is kept in memory until a successful join stores it.
void KDO_TournamentDetailsPopupMediator::ChooseColour(const QString& colour)
{
    if (const auto known = ParsePlayerColor(colour)) {
        gotiColour = colour;
        view->SetColour(*known);
    }
}

void KDO_TournamentDetailsPopupMediator::LoadSavedColour()
{
    if (const auto saved = Json::TryParse(preferences->GetString(tournamentItem.id)))
        ChooseColour((*saved)["GotiColour"].AsText());
}

void KDO_TournamentDetailsPopupMediator::OnCloseClicked()
{
    ClosePanel();
    // The lobby is told to refresh because the player may have joined, or the tournament may have
    // ended, while the popup covered it.
    gameSignals->RefershTournamentLobby.Dispatch();
}

void KDO_TournamentDetailsPopupMediator::OnRulesClicked()
{
    Log("OnRulesClicked", "Play tournamentRulesVideoLink ");
    OpenPanel(MVK_LearningsPopupVo(gameModel->Config ? gameModel->Config->GetLearningByTags() : QList<MVK_Learning>()));
}

void KDO_TournamentDetailsPopupMediator::OnShareClicked()
{
    // The share popup reads the model's selection, so the copy held here, with the changes
    // received since opening, is written back first.
    tournamentModel->selectedTournament = tournamentItem;
    OpenPopup(KDO_PopupNames::TOURNAMENT_DETAILS_SHARE_POPUP);
}

void KDO_TournamentDetailsPopupMediator::OnTournamentChanged(const MVK_SocketVo& event)
{
    const auto change = ReadEvent<KDO_TournamentDetailUpdatedVo>(event);
    // Apply reports whether the change was taken over; if not, there is nothing to redraw.
    if (!change || !tournamentItem.Apply(*change))
        return;
    MVK_Debug::LogFormat("OnUpdate tournament 1 {0}  {1}", change->tournamentId, tournamentItem.id);
    view->ShowTournament(tournamentItem);
}

void KDO_TournamentDetailsPopupMediator::OnTournamentTerminated(const MVK_SocketVo& event)
{
    const auto ended = ReadEvent<KDO_TournamentTerminatedResVo>(event);
    if (ended && ended->tournamentId == tournamentItem.id)
        OnCloseClicked();
}

} // namespace ostrel::ludo

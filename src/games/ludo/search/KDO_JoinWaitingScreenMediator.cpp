/*
 * Runs the waiting screen while a table is being searched for. Registering connects the listeners
 * before a request may go out, and the server's answers then set the deadline, show opponents,
 * open the game or end the search. Checks with the server run half way and after the time is up,
 * until a table or a refusal arrives. Two fields steer the back button: whether a deadline is
 * known, and the dialog that is open.
 */
#include "games/ludo/search/KDO_JoinWaitingScreenMediator.h"

#include "core/model/MVK_IAppModel.h"
#include "core/requests/MVK_Dialogs.h"
#include "core/requests/MVK_PanelSignals.h"
#include "core/services/MVK_IAudioService.h"
#include "core/socket/MVK_ISocketService.h"
#include "core/socket/MVK_SocketSignals.h"
#include "core/socket/ReadEvent.h"
#include "core/socket/SessionRecords.h"
#include "games/common/lobby/LeaveQuestion.h"
#include "games/ludo/match/KDO_Constants.h"
#include "games/ludo/match/KDO_GameSignals.h"
#include "games/ludo/match/model/KDO_IGameplayModel.h"
#include "games/ludo/match/protocol/KDO_SocketConstants.h"
#include "games/ludo/search/KDO_SearchCommands.h"
#include "platform/text/Markup.h"

#include <QRandomGenerator>

namespace ostrel::ludo {
namespace {

using namespace KDO_SocketConstants;
using Self = KDO_JoinWaitingScreenMediator;

// Seconds between checks once the time is up.
constexpr double CheckInterval = 7;
/// A search above this fee that finds nobody leads to the searches of others.
constexpr float HighestFeeToTryAgain = 100;
const QStringList TipKeys{"KDO_JoinWaiting_501", "KDO_JoinWaiting_502", "KDO_JoinWaiting_503"};

} // namespace

void KDO_JoinWaitingScreenMediator::OnRegister()
{
    MVK_EventMediator::OnRegister();
    AddListeners();
    // BeginSearch reads the table type when it sends, so a missing type must turn sending off.
    BeginSearch(gameplayModel->CanSendFindTableRequest && gameplayModel->TableType);
    view->ShowWinAndBetAmount(gameplayModel->WinAmount, gameplayModel->EntryAmount);
    // A resumed search can be left at once; a new one shows the button when its deadline arrives.
    view->SetActiveBackButton(gameplayModel->IsReconnected());
}

void KDO_JoinWaitingScreenMediator::AddListeners()
{
    Listen(view->OnBackCliked, &Self::OnClickedBackButton);
    Listen(view->SearchTimerEnd, &Self::CheckIfJoined);
    Listen(gameSignals->LeaveWaitingTable, [this] { view->SetBackButtonInteractable(true); });
    connection.ListenOwn(socketSignals->Exception, this, &Self::OnExpection);
    connection.Listen(KDO_ResponseEndpoints::TableTimeout, this, &Self::OnTableTimeoutResponse);
    connection.Listen(KDO_ResponseEndpoints::NewUserJoinedTable, this, &Self::OnNewUserJoined);
    connection.Listen(KDO_ResponseEndpoints::NotJoined, this, &Self::NotJoined);
    connection.Listen(KDO_ResponseEndpoints::FindTableRes, this, &Self::OnJoinTableResponse);
}

void KDO_JoinWaitingScreenMediator::OnStart()
{
    gameplayModel->CurrentTournamentData.reset();
    audioService->StopMusic();
    audioService->PlayBGM(KDO_AudioConstants::GAME_SOUND);
    // The upper bound is excluded, so with three tips the index is 0, 1 or 2.
    view->BottomText->SetKey(TipKeys[QRandomGenerator::global()->bounded(TipKeys.size())]);
    SetUserDetails(gameplayModel->matchMakingUserDetails);
}

void KDO_JoinWaitingScreenMediator::OnRemove()
{
    MVK_Debug::Log("<JoinWaitingScreenMediator/OnRemove>");
    CloseOwnPopups();
    // Cleared on every way out of the screen, whether a table was found or not.
    gameplayModel->SetIsMatching(false);
}

void KDO_JoinWaitingScreenMediator::BeginSearch(bool canSend)
{
    gameplayModel->SetIsMatching(true);
    // A resumed search has a table already, so its deadline counts as received and the back button
    // may ask about leaving. A search that sends a request waits for a new deadline.
    isTableTimeoutReceived = !canSend && gameplayModel->IsReconnected();
    if (canSend) {
        // Cleared before sending, so that showing the screen again does not start a second search.
        // Trying again passes true itself and does not depend on this flag.
        gameplayModel->CanSendFindTableRequest = false;
        KDO_FindTableReqVo request;
        request.tableTypeId = gameplayModel->TableType->tableTypeId;
        gameSignals->FindTable.Dispatch(request);
    }
    // Takes the timeout from the model, so a caller that wants a new one must set it before
    // BeginSearch.
    view->Init(gameplayModel->gameMode(), gameplayModel->GamePlayerCount, gameplayModel->FindTableTimeout());
}

void KDO_JoinWaitingScreenMediator::OnTableTimeoutResponse(const MVK_SocketVo& socketVo)
{
    const auto deadline = ReadEvent<KDO_TableTimeoutVo>(socketVo);
    // A deadline that cannot be read changes nothing: the current timer goes on and no check is
    // scheduled.
    if (!deadline || !ParseIsoTime(deadline->timeout))
        return MVK_Debug::LogError("<JoinWaitingScreenMediator/OnTableTimeoutResponse> Table timeOut can't be null.");

    double seconds = appModel->ServerTime.GetTimeSpan(deadline->timeout);
    MVK_Debug::LogFormat("<JoinWaitingScreenMediator/OnTableTimeoutResponse> timeOut: {0}", seconds);
    // The grace lets the screen wait a little beyond the server's deadline. With 20 seconds left,
    // the timer runs for 20 plus the grace, and the first check comes after half of that sum.
    seconds += KDO_SearchTimes::Grace;
    MVK_Debug::LogFormat("<JoinWaitingScreenMediator/Fake timeout set as > timeOut: {0}", seconds);

    isTableTimeoutReceived = true;
    // The model and the view get the same value, so a view that is set up again from the model
    // continues with this deadline.
    gameplayModel->SetTimeout(seconds);
    view->SetTimeout(seconds);
    view->SetActiveBackButton(true);
    ScheduleCheck(seconds / 2);
}

void KDO_JoinWaitingScreenMediator::ScheduleCheck(double seconds)
{
    // Stopping the old check first leaves one pending at most, even when a second deadline
    // arrives.
    nextCheck.Stop();
    nextCheck = Schedule(seconds, [this] { CheckIfJoined(); });
}

void KDO_JoinWaitingScreenMediator::CheckIfJoined()
{
    socketService->Ludo().Send(KDO_RequestEndpoints::CheckIfJoined, KDO_TableIdSpecificVo());
    // Before the end this asks once and leaves the next call to the timer's end. From then on it
    // repeats, so a lost answer cannot leave the screen waiting without another question.
    if (view->IsTimeUp())
        ScheduleCheck(CheckInterval);
}

void KDO_JoinWaitingScreenMediator::NotJoined()
{
    // An answer during the search stops the half-way check but shows nothing; the timer's end will
    // ask again. After the time is up, the same answer ends the search.
    nextCheck.Stop();
    if (view->IsTimeUp())
        OnTimerEndPopUp();
}

void KDO_JoinWaitingScreenMediator::OnNewUserJoined(const MVK_SocketVo& socketVo)
{
    if (const auto joined = ReadEvent<KDO_NewUserJoinedVo>(socketVo)) {
        MVK_Debug::LogFormat("New user joined and total users joined are {0}", joined->usernames.size());
        SetUserDetails(joined->usernames);
    }
}

void KDO_JoinWaitingScreenMediator::SetUserDetails(QList<KDO_UserDetails> users)
{
    // The player is shown apart from the opponents. The list is a copy, so removing the own entry
    // leaves the model's list whole.
    users.removeIf([this](const KDO_UserDetails& user) { return user.userId == appModel->Profile.userId; });
    view->SetOpponents(users);
}

void KDO_JoinWaitingScreenMediator::OnJoinTableResponse(const MVK_SocketVo& socketVo)
{
    const auto table = ReadEvent<KDO_TableVo>(socketVo);
    if (!table)
        return;
    // Every request of the match names its table, so a table without an id could never be played or left.
    if (table->tableId.isEmpty())
        return MVK_Debug::LogError("<JoinWaitingScreenMediator/OnJoinTableResponse> Ignoring a table without an id");
    // The response can arrive twice, for instance as the answer to a check, and a second one must
    // not open the game again.
    if (gameplayModel->CurrentTable && gameplayModel->TableId() == table->tableId) {
        return MVK_Debug::LogFormat("<JoinWaitingScreenMediator/OnJoinTableResponse> Ignoring this as we have already "
                                    "received 'joinTableRes' response. tableID {0}",
                                    table->tableId);
    }
    MVK_Debug::Log("<JoinWaitingScreenMediator/OnJoinTableResponse> Received");
    // The model is filled before OpenGame goes out, so whoever handles the signal finds the table
    // and its mode. The signal may itself end this mediator, which is why it asks whether it is
    // alive before closing.
    gameplayModel->CurrentTable = table;
    gameplayModel->SetReconnected(false);
    gameplayModel->SetGameMode(table->GetGameMode());
    gameSignals->OpenGame.Dispatch(false);
    // Closing ends this mediator at once, and with it every check, listener and dialog of the search.
    if (IsAlive())
        ClosePanel();
}

void KDO_JoinWaitingScreenMediator::OnExpection(const MVK_SocketVo& socketVo)
{
    const auto refusal = ReadEvent<MVK_SocketExceptionResponseVo>(socketVo);
    // Exceptions arrive for other requests too; only those caused by the table search, under
    // either of its names, concern this screen.
    if (!refusal
        || (refusal->cause != KDO_RequestEndpoints::FindTableReq
            && refusal->cause != KDO_ResponseEndpoints::FindTableRes))
        return;
    audioService->StopMusic();
    // During maintenance the player goes straight to the lobby, without a dialog.
    if (refusal->message.contains("maintenance", Qt::CaseInsensitive))
        return OpenLobby();

    // The text comes from the server and is escaped so that its characters are shown and not read
    // as markup.
    auto dialog = TextNotice("Common_005", Markup::Escape(refusal->message));
    dialog.OnYesButtonClicked = Guard(&Self::OpenLobby);
    OpenPanel(dialog);
}

void KDO_JoinWaitingScreenMediator::OnTimerEndPopUp()
{
    MVK_Debug::Log("<JoinWaitingScreenMediator/OnTimerEndPopUp>");
    view->StopJoinWaitingAnimation();
    // With no search running, the back button must not offer to leave one.
    isTableTimeoutReceived = false;
    gameplayModel->SetIsMatching(false);
    // A question about leaving may still be open, and it would lie under or over the new dialog.
    panelSignals->ClearLayer.Dispatch(MVK_PanelConstants::DialogLayer);

    // A fee of exactly 100 still gets the question; anything above it goes to the other searches.
    if (gameplayModel->EntryAmount > HighestFeeToTryAgain) {
        audioService->StopMusic();
        return OpenScreen(KDO_ScreenNames::ON_GOING_SEARCH_SCREEN);
    }
    auto dialog = Confirmation("Common_005", "Confirmation_064");
    dialog.YesButtonText = "Common_014";
    dialog.NoButtonText = "Common_015";
    // Remembering the dialog keeps the back button from opening a second one, and lets OnRemove
    // close it with the screen.
    dialog.OnCreated = Guard([this](MVK_PanelView* popup) { question = popup; });
    dialog.OnYesButtonClicked = Guard(&Self::TryAgainClick);
    dialog.OnNoButtonClicked = Guard(&Self::HomeButtonClick);
    OpenPanel(dialog);
}

void KDO_JoinWaitingScreenMediator::TryAgainClick()
{
    // A search that was resumed after a restart may be for a table that the lobby does not know.
    if (!gameplayModel->TableType)
        return HomeButtonClick();
    question = nullptr;
    view->SetBackButtonInteractable(true);
    // Must precede BeginSearch, which sets up the view's timer from this value; the old one has
    // run out.
    gameplayModel->SetTimeout(KDO_SearchTimes::Initial);
    BeginSearch(true);
}

void KDO_JoinWaitingScreenMediator::HomeButtonClick()
{
    question = nullptr;
    audioService->StopMusic();
    OpenLobby();
}

void KDO_JoinWaitingScreenMediator::OnClickedBackButton()
{
    // Before the deadline is known, or while a dialog is open, the click is dropped. The button is
    // made usable again, so that it can be pressed later.
    if (!isTableTimeoutReceived || question)
        return view->SetBackButtonInteractable(true);
    MVK_ConfirmationPopupVo dialog = games::LeaveQuestion();
    dialog.OnCreated = Guard([this](MVK_PanelView* popup) { question = popup; });
    dialog.OnYesButtonClicked = Guard(&Self::OnClickedYesConfirmationPopup);
    dialog.OnNoButtonClicked = Guard(&Self::OnNoButtonClicked);
    OpenPanel(dialog);
}

// Sends the request to leave but does not close the screen. The LeaveWaitingTable signal, handled
// in AddListeners, makes the back button usable again.
void KDO_JoinWaitingScreenMediator::OnClickedYesConfirmationPopup()
{
    MVK_Debug::Log("OnClickedYesConfirmationPopup");
    question = nullptr;
    gameSignals->SendLeaveWaitingTable.Dispatch();
    audioService->StopMusic();
}

void KDO_JoinWaitingScreenMediator::OnNoButtonClicked()
{
    question = nullptr;
    view->SetBackButtonInteractable(true);
}

void KDO_JoinWaitingScreenMediator::CloseOwnPopups()
{
    // The whole dialog layer is cleared, so this is done only while the screen's own question is
    // open; otherwise it would take down a dialog that belongs to something else.
    if (question)
        panelSignals->ClearLayer.Dispatch(MVK_PanelConstants::DialogLayer);
}

void KDO_JoinWaitingScreenMediator::OpenLobby()
{
    OpenScreen(KDO_ScreenNames::LOBBY_SCREEN);
}

} // namespace ostrel::ludo

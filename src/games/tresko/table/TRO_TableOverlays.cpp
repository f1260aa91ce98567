/*
 * Runs the two overlays that cover the table while the player waits. The matching view counts down
 * to the server's deadline, then asks whether the player is still joined, and the answer decides
 * whether a retry is offered. Its `matched` flag separates waiting from playing: once it is set,
 * late answers and the back button do nothing. The model's IsBuyInResponseSent decides whether
 * leaving needs the server's consent. The round view uses one countdown for two purposes and picks
 * its text by a flag.
 */
#include "games/tresko/table/TRO_TableOverlays.h"

#include "core/logging/MVK_Debug.h"
#include "core/panels/MVK_PanelView.h"
#include "core/requests/MVK_Dialogs.h"
#include "core/requests/MVK_PanelSignals.h"
#include "core/services/MVK_IAudioService.h"
#include "core/services/MVK_ILocalizationService.h"
#include "core/signals/MVK_AppSignals.h"
#include "core/socket/ReadEvent.h"
#include "games/common/lobby/LeaveQuestion.h"
#include "games/tresko/match/TRO_Constants.h"
#include "games/tresko/match/model/TRO_IGameModel.h"
#include "games/tresko/match/protocol/TRO_SocketConstants.h"
#include "games/tresko/match/rules/TRO_TableRules.h"
#include "platform/text/Format.h"

namespace ostrel::tresko {

using namespace TRO_SocketConstants;
using namespace TRO_PanelConstants;

void TRO_MatchingView::OnStart()
{
    MatchingOverlayView::OnStart();
    SetTableInfo(gameModel->SelectedTable.GetTableInfo());
}

void TRO_MatchingView::OnEnable()
{
    MatchingOverlayView::OnEnable();
    ListenToClick(backButton->Clicked, &TRO_MatchingView::OnBackButtonClick);
    connection.Listen(TRO_ResponseEndpoints::CheckIfJoined, this, &TRO_MatchingView::OnCheckIfJoined);
    connection.Listen(TRO_ResponseEndpoints::LeaveWaitingTable, this, &TRO_MatchingView::OnLeaveWaitingTable);
}

// Undoes OnEnable in reverse, the base last. Whatever is listened to there has to be stopped here
// as well.
void TRO_MatchingView::OnDisable()
{
    StopListening(backButton->Clicked);
    connection.StopListening(TRO_ResponseEndpoints::CheckIfJoined);
    connection.StopListening(TRO_ResponseEndpoints::LeaveWaitingTable);
    MatchingOverlayView::OnDisable();
}

// Takes the seconds left and opens a new search, so answers count again. With -3 the count shows
// 0, while the unclamped value below still triggers the question.
void TRO_MatchingView::SetMatchingTimeout(double timeout)
{
    matched = false;
    gameModel->IsBuyInResponseSent = true;
    MatchingOverlayView::SetMatchingTimeout(std::max(timeout, 0.0));
    // A deadline already passed asks at once.
    if (timeout <= 0)
        OnMatchingTimedOut();
}

void TRO_MatchingView::StopMatching()
{
    MatchingOverlayView::StopMatching();
    // From here on answers still under way are ignored. It also makes a popup that is yet to be
    // created close itself.
    matched = true;
    gameModel->IsBuyInResponseSent = false;
    CloseQuitConfirmationPopup();
}

void TRO_MatchingView::OnMatchingTimedOut()
{
    SetMatchingMessage(true, localizationService->GetText("TRO_Gameplay_018"));
    // The reply comes back through OnCheckIfJoined; until then the player just sees the message.
    connection.Send(TRO_RequestEndpoints::CheckIfJoined, MVK_SocketVo());
}

void TRO_MatchingView::OnBackButtonClick()
{
    // Once seated, the back button leaves the table, which the table screen asks about.
    if (matched)
        return;
    MVK_ConfirmationPopupVo dialog = games::LeaveQuestion(TRO_PopupNames::ConfirmationPopup);
    dialog.OnYesButtonClicked = Guard(&TRO_MatchingView::LeaveWaitingTable);
    dialog.OnCreated = Guard([this](MVK_PanelView* popup) {
        quitConfirmationPopup = popup;
        // The popup arrives later than it was requested. If the round began in between,
        // StopMatching found nothing to close, so it is closed here.
        if (matched)
            CloseQuitConfirmationPopup();
    });
    // The dialog is copied into shared ownership, because the local one ends with this method.
    panelSignals->OpenPanel.Dispatch(std::make_shared<MVK_ConfirmationPopupVo>(dialog));
}

void TRO_MatchingView::LeaveWaitingTable()
{
    // Before the buy-in is answered the server holds nothing of the player.
    if (!gameModel->IsBuyInResponseSent)
        return OpenLobbyScreen();
    // The view stays open until OnLeaveWaitingTable brings a positive answer.
    connection.Send(TRO_RequestEndpoints::LeaveWaitingTable, MVK_SocketVo());
}

void TRO_MatchingView::OnCheckIfJoined(const MVK_SocketVo& event)
{
    const auto answer = ReadEvent<TRO_CheckIfJoinedResponseVo>(event);
    // An unreadable answer is passed over, and a player who is still joined simply goes on
    // waiting.
    if (answer && !answer->status && !matched)
        OpenRetryConfirmationPopup();
}

void TRO_MatchingView::OnLeaveWaitingTable(const MVK_SocketVo& event)
{
    const auto answer = ReadEvent<TRO_LeaveWaitingTableResponseVo>(event);
    if (answer && answer->status && !matched)
        OpenLobbyScreen();
}

void TRO_MatchingView::OpenRetryConfirmationPopup()
{
    MVK_Debug::Log("<TRO_MatchingView/OpenRetryConfirmationPopup>");
    CloseQuitConfirmationPopup();
    MVK_ConfirmationPopupVo dialog = Confirmation("Common_005", "Confirmation_064", TRO_PopupNames::ConfirmationPopup);
    dialog.YesButtonText = "Common_014";
    dialog.NoButtonText = "Common_015";
    dialog.OnYesButtonClicked = Guard([this] {
        // Joining starts afresh, so leaving goes straight to the lobby again until
        // SetMatchingTimeout sets the flag.
        gameModel->IsBuyInResponseSent = false;
        connection.Send(TRO_RequestEndpoints::JoinTable, TRO_JoinTableRequestVo(gameModel->SelectedTable));
    });
    dialog.OnNoButtonClicked = Guard(&TRO_MatchingView::OpenLobbyScreen);
    panelSignals->OpenPanel.Dispatch(std::make_shared<MVK_ConfirmationPopupVo>(dialog));
}

void TRO_MatchingView::OpenLobbyScreen()
{
    MVK_Debug::Log("<TRO_MatchingView/OpenLobbyScreen>");
    panelSignals->OpenPanel.Dispatch(std::make_shared<MVK_ScreenVo>(TRO_ScreenNames::LobbyScreen));
}

void TRO_MatchingView::CloseQuitConfirmationPopup()
{
    if (quitConfirmationPopup)
        Destroy(quitConfirmationPopup);
    // Emptied in either case, so a second call has nothing left to destroy.
    quitConfirmationPopup.clear();
}

void TRO_RoundView::SetRoundStartTimeout(double timeout)
{
    // Set before the base starts counting, because RoundMessage chooses its text by it.
    isRoundStart = true;
    RoundOverlayView::SetRoundStartTimeout(timeout);
    // With 3 seconds left, a clip of 5 seconds has to start 2 seconds in to end with the count.
    audioService->PlaySFX(TRO_AudioConstants::RoundStart, CountdownClipOffset(timeout, RoundStartSoundSeconds));
}

// The same countdown as for a round, with the other text and without the sound.
void TRO_RoundView::SetRebuyTimeout(double timeout)
{
    isRoundStart = false;
    RoundOverlayView::SetRoundStartTimeout(timeout);
}

QString TRO_RoundView::RoundMessage(const QString& shown) const
{
    return Format("{0} {1} {2}", localizationService->GetText(isRoundStart ? "TRO_Gameplay_014" : "TRO_Gameplay_015"),
                  shown, localizationService->GetText("TRO_Gameplay_016"));
}

} // namespace ostrel::tresko

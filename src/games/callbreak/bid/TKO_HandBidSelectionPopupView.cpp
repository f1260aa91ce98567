/*
 * Takes the player's bid and sends it to the server. A touched toggle makes the view dispatch its
 * number, and the mediator sends that, marks the move as the player's own and closes the popup.
 * When the turn's time runs out, the mediator closes it without sending anything. Both ways end in
 * Close, so OnHidbidClosed alone does not tell whether a bid was made.
 */
#include "games/callbreak/bid/TKO_HandBidSelectionPopupView.h"

#include "core/services/MVK_IAudioService.h"
#include "games/callbreak/TKO_Constants.h"
#include "games/callbreak/protocol/TKO_SocketConstants.h"

namespace ostrel::callbreak {

void TKO_HandBidSelectionPopupView::OnEnable()
{
    MVK_PanelView::OnEnable();
    PlayButton->SetInteractable(false);
    // The last bid left the toggles locked, so each opening must unlock them.
    SetInteractable(true);
    Listen(PlayButton->Clicked, &TKO_HandBidSelectionPopupView::OnClickPlayButton);
    // Switched off before anyone listens, so that this reaches nobody.
    for (const Ref<Toggle>& toggle : bidSelectionToggles)
        toggle->SetOnWithoutNotify(false);
    // Bids count from 1: the toggle at index 0 bids 1, the one at index 3 bids 4. The handler
    // ignores the new state, so a change in either direction is a bid.
    for (int index = 0; index < bidSelectionToggles.size(); ++index)
        Listen(bidSelectionToggles[index]->ValueChanged, [this, index](bool) { HandBidSelectionClicked(index + 1); });
}

// Undoes the listening of OnEnable, which starts afresh at each opening.
void TKO_HandBidSelectionPopupView::OnDisable()
{
    MVK_PanelView::OnDisable();
    StopListening(PlayButton->Clicked);
    for (const Ref<Toggle>& toggle : bidSelectionToggles)
        StopListening(toggle->ValueChanged);
}

void TKO_HandBidSelectionPopupView::HandBidSelectionClicked(int index)
{
    if (!interactable)
        return;
    // No second choice can follow.
    SetInteractable(false);
    PlayClickSound();
    selectedBid = index;
    OnPlayButtonClick.Dispatch(index);
}

void TKO_HandBidSelectionPopupView::OnClickPlayButton()
{
    PlayClickSound();
    PlayButton->SetInteractable(false);
    OnPlayButtonClick.Dispatch(selectedBid);
}

void TKO_HandBidSelectionPopupView::SetInteractable(bool isInteractable)
{
    // The flag stops a change that still reaches the handler; the loop stops the toggles from
    // taking touches.
    interactable = isInteractable;
    for (const Ref<Toggle>& toggle : bidSelectionToggles)
        toggle->SetInteractable(isInteractable);
}

void TKO_HandBidSelectionPopupMediator::OnRegister()
{
    MVK_EventMediator::OnRegister();
    Listen(view->OnPlayButtonClick, &TKO_HandBidSelectionPopupMediator::OnPlayButtonClicked);
    Listen(gameSignals->OnTurnInputTimeEnd, &TKO_HandBidSelectionPopupMediator::OnTimeEnds);
}

void TKO_HandBidSelectionPopupMediator::OnPlayButtonClicked(int selectedBid)
{
    MVK_SocketVo request;
    request.SetData(TKO_HandBidReqVo(selectedBid).ToJson());
    connection.Send(TKO_SocketConstants::TKO_RequestEndpoints::HAND_BID, request);
    // Set only here, so a popup closed by the timer leaves it as it was.
    gameModel->PlayedHimself = true;
    Close();
    audioService->StopSFX();
}

void TKO_HandBidSelectionPopupMediator::OnTimeEnds()
{
    // A late timer of another phase leaves a newly opened popup alone.
    if (gameModel->GameStatus() == TKO_GameplayConstants::TKO_GameStatus::HAND_BID)
        Close();
}

void TKO_HandBidSelectionPopupMediator::Close()
{
    ClosePanel();
    gameSignals->OnHidbidClosed.Dispatch();
}

} // namespace ostrel::callbreak

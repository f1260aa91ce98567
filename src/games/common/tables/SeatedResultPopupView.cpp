/*
 * Fills the end-of-match popup and leads on from it. SetResult writes the room and the rows, then
 * plays and shows the win or loss; BeginPlayAgain relies on the table id kept there, so it must
 * come second. The view only raises click signals, and the mediator turns them into screens,
 * popups and the app model's play-again flag.
 */
#include "games/common/tables/SeatedResultPopupView.h"

#include "core/logging/MVK_Debug.h"
#include "core/model/MVK_IAppModel.h"
#include "core/requests/MVK_DialogVo.h"
#include "core/requests/MVK_PanelSignals.h"
#include "core/services/MVK_IAudioService.h"
#include "core/services/MVK_ILocalizationService.h"
#include "core/signals/MVK_AppSignals.h"
#include "core/socket/MVK_ISocketService.h"

namespace ostrel::games {

void SeatedResultPopupView::OnCreate()
{
    MVK_PanelView::OnCreate();
    // Both banners start hidden, so a result without a known winner shows neither. SetResult has
    // to come after this, or its banner would be hidden again.
    winObject->setVisible(false);
    lostObject->setVisible(false);
    ListenToClick(homeButton->Clicked, HomeEventClick);
    ListenToClick(rateUsButton->Clicked, RateUsEventClick);
    ListenToClick(feedbackButton->Clicked, FeedbackEventClick);
}

void SeatedResultPopupView::SetResult(const QString& tableId, const QList<ResultPlayerData::Standing>& standings,
                                      std::optional<bool> won)
{
    resultTableId = tableId;
    roomCodeText->SetPlainText(tableId);
    if (standings.size() > resultPlayersData.size())
        MVK_Debug::LogErrorFormat("<SeatedResultPopupView/SetResult> {0} players for {1} rows", standings.size(),
                                  resultPlayersData.size());
    // The shorter list sets the limit: 4 standings for 3 rows fill 3 rows, after the error above
    // is logged.
    for (qsizetype row = 0; row < std::min(standings.size(), resultPlayersData.size()); ++row)
        resultPlayersData[row]->Show(standings[row]);
    // The rows are already filled at this point; only the sound, confetti, banner and title depend
    // on a known result.
    if (!won)
        return;
    const SeatedResultNames names = Names();
    audioService->PlaySFX(*won ? names.winSound : names.lostSound);
    if (*won)
        confettiParticles->Play();
    winObject->setVisible(*won);
    lostObject->setVisible(!*won);
    localizationService->LocalizeText(titleText, *won ? names.winTitleKey : names.lostTitleKey);
}

void SeatedResultPopupView::BeginPlayAgain(double seconds, const PlayedTables& played)
{
    playAgain->Begin(seconds, played.Contains(resultTableId));
}

void SeatedResultPopupMediator::OnRegister()
{
    MVK_EventMediator::OnRegister();
    SeatedResultPopupView& view = ResultView();
    Listen(view.playAgain->PlayAgainEventClick, &SeatedResultPopupMediator::OnPlayAgainClick);
    Listen(view.HomeEventClick, &SeatedResultPopupMediator::OnHomeClick);
    Listen(view.RateUsEventClick,
           [this] { appSignals->AskForReview.Dispatch(true, ResultView().Names().confirmationPopup); });
    Listen(view.FeedbackEventClick, [this] {
        const SeatedResultNames names = ResultView().Names();
        MVK_FeedbackPopupVo feedback(names.feedbackPopup);
        feedback.ConfirmationPopupName = names.confirmationPopup;
        OpenPanel(std::move(feedback));
    });
}

void SeatedResultPopupMediator::OnPlayAgainClick()
{
    // Without a connection the click does nothing, and the result stays open.
    if (!socketService->IsConnected())
        return;
    // Set before the lobby opens, so that it already holds for whatever reads it on opening;
    // otherwise the path is the same as for home.
    appModel->IsPlayingAgain = true;
    OnHomeClick();
}

void SeatedResultPopupMediator::OnHomeClick()
{
    panelSignals->ClearLayer.Dispatch(MVK_PanelConstants::PopupLayer);
    OpenScreen(ResultView().Names().lobbyScreen);
}

} // namespace ostrel::games

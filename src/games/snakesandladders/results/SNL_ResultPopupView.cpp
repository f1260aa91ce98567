#include "games/snakesandladders/results/SNL_ResultPopupView.h"

#include "core/model/MVK_IAppModel.h"
#include "core/requests/MVK_DialogVo.h"
#include "core/requests/MVK_PanelSignals.h"
#include "core/services/MVK_IAudioService.h"
#include "core/services/MVK_ILocalizationService.h"
#include "core/signals/MVK_AppSignals.h"
#include "core/socket/MVK_ISocketService.h"
#include "games/snakesandladders/results/SNL_ResultPopupVo.h"

namespace ostrel::snakesandladders {

using namespace SNL_PanelConstants;

void SNL_ResultPopupView::OnCreate()
{
    MVK_PanelView::OnCreate();
    winObject->setVisible(false);
    lostObject->setVisible(false);
    ListenToClick(homeButton->Clicked, HomeEventClick);
    ListenToClick(rateUsButton->Clicked, RateUsEventClick);
    ListenToClick(feedbackButton->Clicked, FeedbackEventClick);
}

void SNL_ResultPopupView::SetPlayerResultData(const SNL_GameEndedResVo& result, const QString& myPlayerId)
{
    roomCodeText->SetPlainText(result.tableId);
    const QList<games::ResultPlayerData::Standing> standings = StandingsOf(result);
    if (standings.size() > resultPlayersData.size())
        MVK_Debug::LogErrorFormat("<SNL_ResultPopupView/SetPlayerResultData> {0} players for {1} rows",
                                  standings.size(), resultPlayersData.size());
    for (qsizetype row = 0; row < std::min(standings.size(), resultPlayersData.size()); ++row)
        resultPlayersData[row]->Show(standings[row]);

    const std::optional<bool> won = OwnResultOf(result, myPlayerId);
    if (!won)
        return;
    audioService->PlaySFX(*won ? SNL_AudioConstants::WIN : SNL_AudioConstants::LOST);
    if (*won)
        confettiParticles->Play();
    winObject->setVisible(*won);
    lostObject->setVisible(!*won);
    localizationService->LocalizeText(titleText, *won ? "SNL_Result_501" : "SNL_Result_502");
}

void SNL_ResultPopupMediator::OnRegister()
{
    MVK_EventMediator::OnRegister();
    Listen(view->playAgain->PlayAgainEventClick, &SNL_ResultPopupMediator::OnPlayAgainClick);
    Listen(view->HomeEventClick, &SNL_ResultPopupMediator::OnHomeClick);
    Listen(view->RateUsEventClick,
           [this] { appSignals->AskForReview.Dispatch(true, SNL_PopupNames::CONFIRMATION_POPUP); });
    Listen(view->FeedbackEventClick, [this] {
        MVK_FeedbackPopupVo feedback(SNL_PopupNames::FEEDBACK_POPUP);
        feedback.ConfirmationPopupName = SNL_PopupNames::CONFIRMATION_POPUP;
        OpenPanel(std::move(feedback));
    });
}

void SNL_ResultPopupMediator::OnStart()
{
    const auto request = view->RequestAs<SNL_ResultPopupVo>();
    const SNL_GameEndedResVo result = request ? request->gameEndedResVo : SNL_GameEndedResVo();
    view->SetPlayerResultData(result, gameModel->CurrentTable.myPlayerId);
    view->playAgain->Begin(gameModel->Config.features.playAgainTimer);
}

void SNL_ResultPopupMediator::OnPlayAgainClick()
{
    if (!socketService->IsConnected())
        return;
    appModel->IsPlayingAgain = true;
    OnHomeClick();
}

void SNL_ResultPopupMediator::OnHomeClick()
{
    panelSignals->ClearLayer.Dispatch(MVK_PanelConstants::POPUP_LAYER);
    OpenScreen(SNL_ScreenNames::LOBBY_SCREEN);
}

} // namespace ostrel::snakesandladders

/*
 * Lets the player pick an amount within the table's range and turns the choice into a message to
 * the server, for a first buy-in or a rebuy. The view computes the range once in SetUp, keeps the
 * amount in step with the slider and, for a rebuy, counts the time down. It reports only two
 * things, buy and close, and the mediator acts on them. Both read the same BuyInRequestVo from the
 * game model, and IsRebuying on it picks the path in each.
 */
#include "games/tresko/buyin/TRO_BuyInPopupView.h"

#include "core/extensions/MVK_CurrencyExtensions.h"
#include "core/extensions/MVK_StringExtensions.h"
#include "core/logging/MVK_Debug.h"
#include "core/model/MVK_IAppModel.h"
#include "core/requests/MVK_PanelSignals.h"
#include "core/services/MVK_ILocalizationService.h"
#include "core/signals/MVK_AppSignals.h"
#include "games/common/lobby/LeaveQuestion.h"
#include "games/tresko/match/TRO_Constants.h"
#include "games/tresko/match/protocol/TRO_SocketConstants.h"
#include "games/tresko/match/rules/TRO_TableRules.h"
#include "platform/text/Format.h"

#include <cmath>

namespace ostrel::tresko {

void TRO_BuyInPopupView::OnCreate()
{
    MVK_PanelView::OnCreate();
    ListenToClick(closeButton->Clicked, [this] { CloseClickAction.Dispatch(false); });
    ListenToClick(buyButton->Clicked, BuyClickAction);
    Listen(cashSlider->ValueChanged, &TRO_BuyInPopupView::OnSliderChanged);
    // The seconds spent away count against the rebuy too.
    Listen(appSignals->UpdateInternal, [this](double away) {
        if (IsActive())
            UpdateInternal(away);
    });
}

void TRO_BuyInPopupView::OnStart()
{
    MVK_PanelView::OnStart();
    // SetUp decides isRebuy, so it has to run before SetUpdating; a first buy-in has no countdown
    // and needs no frame updates.
    SetUp(gameModel->BuyInRequestVo, gameModel->SelectedTable);
    SetUpdating(isRebuy);
}

void TRO_BuyInPopupView::SetUp(TRO_BuyInRequestVo& request, const TRO_TableTypeVo& table)
{
    // The range comes first because moving the slider can call OnSliderChanged, which reads it.
    range = BuyInRangeOf(request.walletBalance, request.currentAmount, table);
    // The whole-number balance is written back into the model's request, not just shown: a wallet
    // of 1250.75 becomes "1250".
    request.walletBalance = QString::number(qint64(range.wallet));
    walletBalanceText->SetText(ToCurrency(double(qint64(range.wallet))));
    tableMinText->SetText(Format(TABLE_MINMAX_FORMAT, localizationService->LocalizeNumber(ToCurrency(range.minimum)),
                                 localizationService->GetText("TRO_BuyIn_006")));
    tableMaxText->SetText(Format(TABLE_MINMAX_FORMAT, localizationService->LocalizeNumber(ToCurrency(range.maximum)),
                                 localizationService->GetText("TRO_BuyIn_007")));
    // The slider starts at the least, which reports the first amount; with a most below it, nothing is bought.
    cashSlider->SetMinimum(range.minimum);
    // A minimum of 500 with a maximum of 300 gives a slider fixed at 500 instead of a reversed
    // range.
    cashSlider->SetMaximum(std::max(range.minimum, range.maximum));
    cashSlider->SetValue(range.minimum);
    // Called directly so that buyInAmount and its label are filled even if setting the slider
    // reports no change.
    OnSliderChanged(cashSlider->Value());
    cashSlider->SetInteractable(range.CanBuy());
    buyButton->SetInteractable(range.CanBuy());

    isRebuy = request.IsRebuying();
    if (!isRebuy)
        return;
    headingText->SetKey("TRO_BuyIn_008");
    messageText->SetKey("TRO_BuyIn_009");
    buyButtonText->SetKey("TRO_BuyIn_008");
    rebuyTimeout = appModel->ServerTime.GetTimeSpan(request.timeout);
    MVK_Debug::LogFormat("<TRO_BuyInPopupView/Start> RebuyTimeout: {0}", rebuyTimeout);
    // The log above shows the raw time, which can be negative when the request is already overdue;
    // from here on it is at least 0.
    rebuyTimeout = std::max(0.0, rebuyTimeout);
    // An overdue rebuy closes at once, without a question. Otherwise a step of 0 seconds writes
    // the first countdown text without using up time.
    if (rebuyTimeout <= 0)
        CloseClickAction.Dispatch(true);
    else
        UpdateInternal(0);
}

void TRO_BuyInPopupView::OnSliderChanged(double value)
{
    // The text from AmountFor is what gets sent; the label shows the slider's own value.
    buyInAmount = range.AmountFor(value);
    sliderValueText->SetText(ToCurrency(value));
}

void TRO_BuyInPopupView::UpdateInternal(double deltaTime)
{
    // Once the time has reached 0 this returns early, so the countdown dispatches the forced close
    // only once.
    if (!isRebuy || rebuyTimeout <= 0)
        return;
    rebuyTimeout -= deltaTime;
    if (rebuyTimeout <= 0) {
        rebuyTimeout = 0;
        CloseClickAction.Dispatch(true);
        return;
    }
    // Rounded up, 1.8 s left reads as 2, and the button never shows 0 because the popup closes
    // then.
    buyButtonText->SetPlainText(Format("{0} {1}{2}{3}", localizationService->GetText("TRO_BuyIn_008"),
                                       localizationService->GetText("Symbol_001"), int(std::ceil(rebuyTimeout)),
                                       localizationService->GetText("Symbol_002")));
}

void TRO_BuyInPopupView::SetButtonsInteractable(bool interactable)
{
    closeButton->SetInteractable(interactable);
    // A wallet short of the least stays unable to buy, however often the quit question is turned down.
    buyButton->SetInteractable(interactable && range.CanBuy());
}

void TRO_BuyInPopupMediator::OnRegister()
{
    MVK_EventMediator::OnRegister();
    Listen(view->BuyClickAction, &TRO_BuyInPopupMediator::OnBuy);
    Listen(view->CloseClickAction, &TRO_BuyInPopupMediator::OnClose);
}

void TRO_BuyInPopupMediator::OnBuy()
{
    using namespace TRO_SocketConstants::TRO_RequestEndpoints;
    // Turned off before anything is sent, so a second click cannot send another answer.
    view->SetButtonsInteractable(false);
    ClosePanel();
    TRO_BuyInResponseVo answer;
    answer.tableType = TRO_BuyInTableTypeVo(gameModel->SelectedTable);
    // The amount is read after ClosePanel, so the view has to outlast that call.
    answer.amount = view->BuyInAmount();
    // A rebuy goes to its own endpoint and leaves IsBuyInResponseSent as it was; only a first
    // buy-in sets it.
    if (gameModel->BuyInRequestVo.IsRebuying()) {
        connection.Send(RebuyResponse, answer);
        return;
    }
    connection.Send(BuyInResponse, answer);
    gameModel->IsBuyInResponseSent = true;
}

void TRO_BuyInPopupMediator::OnClose(bool forced)
{
    // The buttons stay off while the question is up, and answering no brings them back. A forced
    // close skips the question and sends nothing to the server.
    view->SetButtonsInteractable(false);
    if (forced) {
        ClosePanel();
        return;
    }
    MVK_Debug::Log("<TRO_BuyInPopupMediator/OpenQuitConfirmationPopup>");
    MVK_ConfirmationPopupVo dialog = games::LeaveQuestion(TRO_PanelConstants::TRO_PopupNames::ConfirmationPopup);
    dialog.OnYesButtonClicked = Guard(&TRO_BuyInPopupMediator::LeaveTable);
    dialog.OnNoButtonClicked = Guard([this] { view->SetButtonsInteractable(true); });
    panelSignals->OpenPanel.Dispatch(std::make_shared<MVK_ConfirmationPopupVo>(dialog));
}

void TRO_BuyInPopupMediator::LeaveTable()
{
    MVK_Debug::Log("<TRO_BuyInPopupMediator/LeaveTable>");
    // During a rebuy only the signal goes out, and this method neither closes the panel nor opens
    // a screen. Before a first buy-in it does both and returns to the lobby.
    if (gameModel->BuyInRequestVo.IsRebuying()) {
        gameSignals->LeaveTable.Dispatch();
        return;
    }
    ClosePanel();
    panelSignals->OpenPanel.Dispatch(std::make_shared<MVK_ScreenVo>(TRO_PanelConstants::TRO_ScreenNames::LobbyScreen));
}

} // namespace ostrel::tresko

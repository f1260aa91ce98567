/*
 * Splits the buy-in popup into a view, which holds the range, the chosen amount and the countdown,
 * and a mediator, which owns the connection and decides what closing or buying leads to. They meet
 * through the view's two signals and BuyInAmount.
 */
#pragma once

#include "core/build/MVK_Constants.h"
#include "core/panels/MVK_PanelView.h"
#include "core/views/MVK_EventMediator.h"
#include "games/common/connection/GameConnection.h"
#include "games/tresko/match/TRO_GameSignals.h"
#include "games/tresko/match/model/TRO_IGameModel.h"
#include "games/tresko/match/rules/TRO_TableRules.h"
#include "ui/buttons/Button.h"
#include "ui/choices/Slider.h"
#include "ui/text/Label.h"

namespace ostrel::tresko {

/// How much of the wallet comes to the table, or is added to the stack between rounds.
class TRO_BuyInPopupView : public MVK_PanelView {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(ostrel::Button, closeButton)
    SCENE_REF(ostrel::Button, buyButton)
    SCENE_REF(ostrel::Label, headingText)
    SCENE_REF(ostrel::Label, messageText)
    SCENE_REF(ostrel::Label, walletBalanceText)
    SCENE_REF(ostrel::Label, tableMinText)
    SCENE_REF(ostrel::Label, tableMaxText)
    SCENE_REF(ostrel::Label, sliderValueText)
    SCENE_REF(ostrel::Label, buyButtonText)
    SCENE_REF(ostrel::Slider, cashSlider)

public:
    // The amount goes in white on the first line and its caption on the second.
    static inline const QString TABLE_MINMAX_FORMAT = "<color=white>{0}</color>\n{1}";

    using MVK_PanelView::MVK_PanelView;

    /// Forced: the rebuy's time ran out, and nothing is asked.
    Signal<bool> CloseClickAction;
    Signal<> BuyClickAction;

    // Sent as it stands, as text; it is empty until SetUp has run.
    const QString& BuyInAmount() const { return buyInAmount; }
    double RebuyTimeout() const { return rebuyTimeout; }
    void SetButtonsInteractable(bool interactable);

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate(double deltaTime) override { UpdateInternal(deltaTime); }

private:
    // The request is not const because its wallet balance is rewritten as a whole number.
    void SetUp(TRO_BuyInRequestVo& request, const TRO_TableTypeVo& table);
    void OnSliderChanged(double value);
    void UpdateInternal(double deltaTime);

    Inject<TRO_IGameModel> gameModel{this};
    // Filled by SetUp; the slider's handler and the buy button's state depend on it.
    BuyInRange range;
    QString buyInAmount;
    // Seconds left to rebuy. SetUp does not touch it for a first buy-in, so it means something
    // only together with isRebuy.
    double rebuyTimeout = 0;
    bool isRebuy = false;
};

/// Answers the server's ask with the chosen amount, or leaves.
class TRO_BuyInPopupMediator : public MVK_EventMediator {
public:
    ViewOf<TRO_BuyInPopupView> view{this};

protected:
    void OnRegister() override;

private:
    void OnBuy();
    void OnClose(bool forced);
    void LeaveTable();

    Inject<TRO_IGameModel> gameModel{this};
    Inject<TRO_GameSignals> gameSignals{this};
    games::GameConnection connection{this, MVK_GameIDs::TRESKO};
};

} // namespace ostrel::tresko

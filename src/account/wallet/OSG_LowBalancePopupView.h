#pragma once

#include "core/panels/MVK_PanelView.h"
#include "ui/buttons/Button.h"
#include "ui/text/Label.h"

namespace ostrel::account {

/// Says how much is missing for a fee. It is opened with an `MVK_LowBalancePopupVo`.
class OSG_LowBalancePopupView : public MVK_PanelView {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Label, messageText)
    SCENE_REF(Label, joinFeeText)
    SCENE_REF(Label, totalBalanceText)
    SCENE_REF(Label, remainingFeeText)
    /// The bonus, taken off the balance, since a fee is paid from the main and win balances only.
    SCENE_REF(Label, unusableBonusText)
    /// What is missing to the hundredth, shown where the amount to add is rounded up from it.
    SCENE_REF(Label, shortfallText)
    SCENE_REF(Button, closeButton)
    SCENE_REF(Button, addButton)

public:
    Signal<> CloseButtonClicked;
    Signal<> AddButtonClicked;

    double JoinFee() const;

protected:
    void OnStart() override;
};

} // namespace ostrel::account

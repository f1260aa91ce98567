#pragma once

#include "core/views/MVK_EventView.h"
#include "platform/tween/Tween.h"
#include "ui/text/Label.h"

namespace ostrel::tresko {

/// The chip that a bet throws: its amount counts up where it starts, then it flies and hides on arrival, until its
/// seat throws it again.
class TRO_BetView : public MVK_EventView {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(ostrel::Label, betAmountText)

public:
    using MVK_EventView::MVK_EventView;

    TRO_BetView* SetPosition(QPointF startPosition);
    /// Green for a stake, red for what is taken back.
    TRO_BetView* RollBetAmount(float betAmount, double rollTime, double delay);
    TRO_BetView* Move(QPointF endPosition, double moveTime, double delay);
    /// Both animations end at once.
    void Reset();

protected:
    void OnCreate() override;
    void OnDisable() override { Reset(); }

private:
    Tween rollBetAmountTweener;
    Tween moveTweener;
};

} // namespace ostrel::tresko

#include "games/tresko/bets/TRO_BetView.h"

#include "core/extensions/MVK_CurrencyExtensions.h"
#include "games/tresko/bets/TRO_CountUp.h"
#include "games/tresko/match/rules/TRO_TableRules.h"
#include "platform/scene/Transform.h"
#include "platform/text/Format.h"

namespace ostrel::tresko {

TRO_BetView* TRO_BetView::SetPosition(QPointF startPosition)
{
    Transform::SetWorldPosition(this, startPosition);
    return this;
}

TRO_BetView* TRO_BetView::RollBetAmount(float betAmount, double rollTime, double delay)
{
    rollBetAmountTweener.Kill(true);
    const QString color = betAmount >= 0 ? TRO_CountColors::Up : TRO_CountColors::Down;
    Label* text = betAmountText;
    text->SetText(Format("<color={0}>{1}</color>", color, ToCurrency(0.f)));
    rollBetAmountTweener =
        CountUp(this, 0, betAmount, color, rollTime, delay, [text](const QString& shown) { text->SetText(shown); });
    return this;
}

TRO_BetView* TRO_BetView::Move(QPointF endPosition, double moveTime, double delay)
{
    moveTweener.Kill(true);
    moveTweener =
        Tween::Move(this, this, endPosition, moveTime).SetDelay(delay).OnComplete([this] { setVisible(false); });
    return this;
}

void TRO_BetView::Reset()
{
    rollBetAmountTweener.Kill(true);
    moveTweener.Kill(true);
}

} // namespace ostrel::tresko

#include "games/tresko/bets/TRO_BetView.h"

#include "core/extensions/MVK_CurrencyExtensions.h"
#include "games/tresko/bets/TRO_CountUp.h"
#include "games/tresko/match/rules/TRO_TableRules.h"
#include "platform/scene/Transform.h"
#include "platform/text/Format.h"

namespace ostrel::tresko {

namespace {

QString ZeroText(float betAmount)
{
    const QString color = betAmount >= 0 ? TRO_CountColors::Up : TRO_CountColors::Down;
    return Format("<color={0}>{1}</color>", color, ToCurrency(0.f));
}

} // namespace

void TRO_BetView::OnCreate()
{
    // A throw starts from nothing: laid out with the seat rather than in the frame of the first bet.
    betAmountText->SetText(ZeroText(1));
}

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
    text->SetText(ZeroText(betAmount));
    rollBetAmountTweener =
        CountUp(this, 0, betAmount, color, rollTime, delay, [text](const QString& shown) { text->SetText(shown); });
    return this;
}

TRO_BetView* TRO_BetView::Move(QPointF endPosition, double moveTime, double delay)
{
    moveTweener.Kill(true);
    moveTweener = Tween::Move(this, this, endPosition, moveTime).SetDelay(delay).OnComplete([this] {
        setVisible(false);
        // Laid out while the chip is away, as the next throw starts from nothing.
        betAmountText->SetText(ZeroText(1));
    });
    return this;
}

void TRO_BetView::Reset()
{
    rollBetAmountTweener.Kill(true);
    moveTweener.Kill(true);
}

} // namespace ostrel::tresko

/*
 * Keeps a seat's total and plays a short notice for the points of a move. SetScore skips a total
 * already shown, then fills the notice from the template kept at creation and starts its
 * animation.
 */
#include "games/megatournament/board/MT_PlayerSeat.h"

#include "core/logging/MVK_Debug.h"
#include "games/common/board/pieces/BoardPlayer.h"
#include "platform/scene/Transform.h"
#include "platform/text/Format.h"

namespace ostrel::megatournament {
namespace {

constexpr double NoticeSeconds = 1;
constexpr double NoticeScale = 1.58;
constexpr double NoticeOpacity = 0.8;

} // namespace

MT_PlayerSeat* MT_PlayerSeat::Of(const games::BoardPlayer* player)
{
    // Null also results when the player's seat is of another type, so callers must check.
    return player ? qobject_cast<MT_PlayerSeat*>(player->Seat.Get()) : nullptr;
}

void MT_PlayerSeat::OnCreate()
{
    PlayerSeat::OnCreate();
    // The label's first text is the template; it must be kept before SetScore overwrites the
    // label.
    scoreAnimationText = scoreChangeText->Text();
    totalScoreText->SetText("0");
}

void MT_PlayerSeat::OnDestroy()
{
    scoreAnimationSequence.Kill(true);
}

QString MT_PlayerSeat::TotalText() const
{
    return totalScoreText->Text();
}

void MT_PlayerSeat::SetScore(double score, double bonus, double totalBonus, int turnScore)
{
    // A score of 12 with a totalBonus of 5 shows 17; `bonus` is not added here, it goes to the
    // notice alone.
    const QString total = ToText(score + totalBonus);
    // A repeated total ends here, so the same answer delivered twice plays no second notice.
    if (totalScoreText->Text() == total)
        return;
    MVK_Debug::LogFormat("Score is {0}, totalBonus is {1}, bonus is {2}, totalScore is {3}, turnScore is {4}", score,
                         totalBonus, bonus, total, turnScore);
    totalScoreText->SetText(total);
    if (turnScore == 0)
        return;
    // The bonus is named only when the move earned one.
    const QString bonusText = bonus > 0 ? Format(" ★ +{0}", ToText(bonus)) : QString();
    scoreChangeText->SetText(Format(scoreAnimationText, turnScore, bonusText));
    AnimateScoreBoard();
}

void MT_PlayerSeat::AnimateScoreBoard()
{
    QQuickItem* notice = scoreChangeAnimationParent;
    // A notice still running is stopped first; otherwise its tweens would go on changing the item
    // that is reset below.
    scoreAnimationSequence.Kill();
    notice->setOpacity(1);
    Transform::SetScale(notice, 1);
    notice->setVisible(true);
    // Growth and fade run together for one second, from scale 1 to 1.58 and opacity 1 to 0.8,
    // after which the notice is hidden.
    scoreAnimationSequence = Tween::Sequence(this)
                                 .Append(Tween::Scale(this, notice, NoticeScale, NoticeSeconds))
                                 .Join(Tween::Fade(this, notice, NoticeOpacity, NoticeSeconds))
                                 .OnComplete([notice] { notice->setVisible(false); });
}

} // namespace ostrel::megatournament

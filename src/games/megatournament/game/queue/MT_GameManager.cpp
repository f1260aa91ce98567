/*
 * Shows the moves left and two short notices over the board. Both notices run the same routine,
 * each with its own tween member, so they can overlap without disturbing each other.
 */
#include "games/megatournament/game/queue/MT_GameManager.h"

#include "core/services/MVK_ILocalizationService.h"
#include "platform/scene/Transform.h"
#include "platform/text/Format.h"

namespace ostrel::megatournament {
namespace {

constexpr double GrowSeconds = 0.15;
constexpr double NoticeScale = 1.5;

} // namespace

void MT_GameManager::OnStart()
{
    localizationService->LocalizeText(extraMovesText, localizationService->GetText("MT_GamePlay_012"), false);
}

void MT_GameManager::OnDestroy()
{
    // The tweens act on items of this view, so they are stopped before it goes.
    rewardTween.Kill();
    homeBonusTween.Kill();
}

void MT_GameManager::UpdateRemainingMoves(int movesLeft)
{
    localizationService->LocalizeText(
        moveLeftText, Format("{0} {1}", movesLeft, localizationService->GetText("MT_GamePlay_004")), false);
}

void MT_GameManager::ExtraMoveRewarded(bool turnRewarded)
{
    if (turnRewarded)
        StartRoutine(AnimateExtraMoveNotification(rewardAnimationObject, rewardAnimationObject, &rewardTween));
}

void MT_GameManager::PawnHomeBonusAnimation(const QString& score)
{
    localizationService->LocalizeText(pawnHomeBonusText, score + "\n" + localizationService->GetText("MT_GamePlay_011"),
                                      false);
    StartRoutine(AnimateExtraMoveNotification(pawnHomeBonusText, pawnHomeBonusText->parentItem(), &homeBonusTween));
}

// Shows the parent, grows the object from 1 to 1.5 in 0.15 s, shrinks it after 1 s and then hides
// the parent: 0.02 + 1 + 0.15, about 1.17 s in all. The tween is passed by pointer so that
// OnDestroy can reach the running one.
Routine MT_GameManager::AnimateExtraMoveNotification(QQuickItem* objectToAnimate, QQuickItem* parentObject,
                                                     Tween* tween)
{
    parentObject->setVisible(true);
    tween->Kill();
    co_await RealSeconds(0.02);
    // An interrupted notice may have stopped at any size, so growth starts again from 1.
    Transform::SetScale(objectToAnimate, 1);
    *tween = Tween::Scale(this, objectToAnimate, NoticeScale, GrowSeconds);
    co_await RealSeconds(1);
    *tween = Tween::Scale(this, objectToAnimate, 1, GrowSeconds).OnComplete([parentObject] {
        parentObject->setVisible(false);
    });
}

} // namespace ostrel::megatournament

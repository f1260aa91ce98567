/*
 * Plays the coin toss each time the view is enabled: sound, flight with flips, then bat or ball
 * for a moment, and at last OnTossDone. The steps call one another through tween callbacks and a
 * scheduled routine, and playerRole is read only at the landing.
 */
#include "games/handcricket/toss/HC_TossEventView.h"

#include "games/handcricket/model/HC_Constants.h"
#include "platform/scene/Transform.h"

namespace ostrel::handcricket {

namespace {

/// The coin rises up to the heading above it, not over it.
constexpr double Rise = 120;

} // namespace

void HC_TossEventView::OnEnable()
{
    batSprite->setVisible(false);
    ballSprite->setVisible(false);
    Transform::SetFlip(coinImage, {0, 0});
    const QPointF rest = Transform::LocalPosition(coinImage);
    Tween flips = Tween::Sequence(this).AppendCallback([this] { PlayTossAudio(); });
    flips.Append(Tween::JumpLocal(this, coinImage, rest, Rise, 1, FlipSeconds * Flips));
    // 180 degrees for each of 8 flips is 1440, four full turns, so the coin ends at 0 again, the
    // way it started.
    flips.Join(Tween::Number(this, 0, 180.0 * Flips, FlipSeconds * Flips, [this](double degrees) {
                   Transform::SetFlip(coinImage, {0, std::fmod(degrees, 360.0)});
               }).SetEase(Ease::Linear));
    tossAnimator = flips.AppendCallback([this] { SetBatBall(); });
}

void HC_TossEventView::PlayTossAudio()
{
    PlaySound.Dispatch(HC_AudioConstants::COIN_FLIPPING);
}

void HC_TossEventView::SetBatBall()
{
    tossAnimator.Kill();
    Transform::SetFlip(coinImage, {0, 0});
    batSprite->setVisible(playerRole == HC_PlayerRole::Batsman);
    ballSprite->setVisible(playerRole != HC_PlayerRole::Batsman);
    disabling = Schedule(ShownSeconds, [this] { DisableToss(); });
}

void HC_TossEventView::DisableToss()
{
    setVisible(false);
    OnTossDone.Dispatch();
}

// Stops both the flight and the pending DisableToss, so OnTossDone is not dispatched for a toss
// cut short here.
void HC_TossEventView::Hide()
{
    tossAnimator.Kill();
    disabling.Stop();
    setVisible(false);
}

} // namespace ostrel::handcricket

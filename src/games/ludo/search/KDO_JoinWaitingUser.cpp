/*
 * Runs the reel of faces for one place and swaps it for a player's picture. The visibility of
 * profileBg is the state that the methods share: it tells whether the place is taken.
 */
#include "games/ludo/search/KDO_JoinWaitingUser.h"

#include "core/profile/Avatars.h"
#include "platform/tween/Tween.h"

#include <QRandomGenerator>

namespace ostrel::ludo {
namespace {

constexpr double SecondsPerFace = 0.16;
constexpr double ArrivalPunch = 0.2;
constexpr double ArrivalTime = 0.4;

} // namespace

void KDO_JoinWaitingUser::StartSearchAnimation()
{
    Reset();
    SearcingAnimation->setVisible(true);
    // Ends an earlier reel first, so that two routines never change the same picture.
    spinning.Stop();
    spinning = StartRoutine(Spin());
}

void KDO_JoinWaitingUser::StopSearchAnimation()
{
    SearcingAnimation->setVisible(false);
    spinning.Stop();
}

void KDO_JoinWaitingUser::SetJoinWaitingUserProfile(const QUrl& picture)
{
    UserProfilePic->SetSource(picture);
    // A place that is already taken gets the new picture without the arrival effect, so repeated
    // updates do not replay it.
    if (profileBg->isVisible())
        return;
    profileBg->setVisible(true);
    Tween::KillAll(profileBg, true);
    Tween::PunchScale(this, profileBg, ArrivalPunch, ArrivalTime, 4);
}

void KDO_JoinWaitingUser::Reset()
{
    UsernameText->SetText({});
    profileBg->setVisible(false);
}

Routine KDO_JoinWaitingUser::Spin()
{
    // Has no end of its own; it runs until the handle is stopped.
    for (int face = QRandomGenerator::global()->bounded(Avatars::Count);; face = (face + 1) % Avatars::Count) {
        // While the place is taken the face rests but the loop goes on, so the reel moves again
        // after Reset without a new start.
        if (!profileBg->isVisible())
            SearcingAnimation->SetSource(Avatars::Sprite(face));
        co_await Seconds(SecondsPerFace);
    }
}

} // namespace ostrel::ludo

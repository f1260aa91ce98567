/*
 * Shows a player's score changes, messages and emoji at the seat. SetScore measures each new score
 * against the one it kept last and animates the difference, while the chat setters fill a label
 * and hand its image to the shared bubble helper.
 */
#include "games/ludo/board/KDO_PlayerSeat.h"

#include "games/common/board/pieces/BoardPlayer.h"
#include "platform/scene/Transform.h"
#include "platform/text/Format.h"

namespace ostrel::ludo {
namespace {

const QColor RiseColor(0x06FF0B);
const QColor FallColor(0xFF0101);
constexpr double ChangeSeconds = 1.5;
constexpr double ChangeEndScale = 3;
constexpr double ChangeEndOpacity = 0.1;

} // namespace

KDO_PlayerSeat* KDO_PlayerSeat::Of(const games::BoardPlayer* player)
{
    // A seat of another type also gives null, through the cast.
    return player ? qobject_cast<KDO_PlayerSeat*>(player->Seat.Get()) : nullptr;
}

void KDO_PlayerSeat::SetScore(int newScore)
{
    // Widened before subtracting, as the difference of two ints can overflow an int. From 40 to 25
    // the change is -15 and carries its own sign; from 25 to 40 it is 15 and needs the plus added
    // below.
    const qint64 change = qint64(newScore) - score;
    if (change == 0)
        return;
    score = newScore;
    scoreText->SetText(ToText(score));
    scoreChangeText->SetText(Format(change > 0 ? "+{0}" : "{0}", change));
    scoreChangeText->SetColor(change > 0 ? RiseColor : FallColor);

    QQuickItem* badge = scoreChangeAnimationParent;
    // The running animation has to stop before the badge is reset, or it would go on changing the
    // scale and opacity set here.
    scoreAnimation.Kill();
    Transform::SetScale(badge, 1);
    badge->setOpacity(1);
    badge->setVisible(true);
    scoreAnimation = Tween::Sequence(this)
                         .Append(Tween::Scale(this, badge, ChangeEndScale, ChangeSeconds))
                         .Join(Tween::Fade(this, badge, ChangeEndOpacity, ChangeSeconds).SetEase(Ease::InQuad))
                         .OnComplete([badge] { badge->setVisible(false); });
}

void KDO_PlayerSeat::SetMessageText(const QString& text)
{
    messageText->SetPlainText(text);
    games::ShowBubble(*this, messageImage);
}

void KDO_PlayerSeat::SetEmoji(const QString& emoji)
{
    emojiText->SetPlainText(emoji);
    games::ShowBubble(*this, showEmojiImage);
}

void KDO_PlayerSeat::OnDisable()
{
    scoreAnimation.Kill(true);
}

} // namespace ostrel::ludo

#include "games/handcricket/seats/HC_PlayerView.h"

#include "core/logging/MVK_Debug.h"
#include "games/common/gameplay/Frames.h"
#include "games/handcricket/model/HC_Constants.h"
#include "games/handcricket/play/HC_PlayRules.h"
#include "platform/scene/Transform.h"
#include "ui/base/Painted.h"

namespace ostrel::handcricket {

namespace {

/// The fist rises this far in each shake: below its rest it would sink behind the player's card.
constexpr double ShakeHeight = 100;
constexpr int ShakeLoops = 2;
constexpr int HighestRuns = 6;

} // namespace

void HC_PlayerView::OnCreate()
{
    ListenToClick(profileInfoButton->Clicked, [this] {
        if (playerVo)
            ProfileClickEvent.Dispatch();
    });
    // The card is filled while the players gather and shown as the game starts, in a frame of its own work.
    Painted::PaintAhead(playerLayoutObject.Get());
}

void HC_PlayerView::SetPlayer(const std::optional<HC_PlayerVo>& player)
{
    playerVo = player;
    playerId = player ? player->playerId : QString();
    avatarShowing.Stop();
    if (!player)
        return;
    // A picture not shown before is read whole to learn its size, which would weigh on the busy frame in which the
    // innings starts; the seats are behind the toss or the countdown then, and a frame later is never seen.
    avatarShowing = games::InTheNextFrame(
        *this, [this, avatar = player->playerInfo.GetAvatarSprite()] { avatarImage->SetSource(avatar); });
}

void HC_PlayerView::ShowName()
{
    if (playerVo)
        playerName->SetPlainText(playerVo->playerInfo.GetName());
}

void HC_PlayerView::ShowPlayerOnTable(bool isShow)
{
    playerLayoutObject->setVisible(isShow);
    playerHandStartPos = Transform::LocalPosition(handImage);
}

void HC_PlayerView::ResetPlayer(int index)
{
    ShowHand(index, 0);
}

void HC_PlayerView::ShowHand(int playerIndex, int runs)
{
    // The two hands face each other.
    handImage->setProperty("mirrored", playerIndex != 0);
    handImage->setProperty("runs", runs);
}

void HC_PlayerView::ClearOversScore()
{
    CompleteAllTweens(true);
    for (const Ref<Label>& ball : std::as_const(oversText))
        ball->SetPlainText({});
}

void HC_PlayerView::SetPlayerRole(const QString& role)
{
    playerRole = role;
    playerRoleType = RoleOf(role);
    roleImage->setProperty("batting", playerRoleType == HC_PlayerRole::Batsman);
}

void HC_PlayerView::SetPlayerScore(const QString& score, const QString& wickets)
{
    scoreText->SetPlainText(ScoreText(score, wickets));
}

void HC_PlayerView::SetOversData(const QStringList& oversScore)
{
    if (oversScore.size() > oversText.size())
        MVK_Debug::LogErrorFormat("<HC_PlayerView/SetOversData> {0} balls for {1} texts", oversScore.size(),
                                  oversText.size());
    for (qsizetype i = 0; i < std::min(oversScore.size(), oversText.size()); ++i)
        oversText[i]->SetPlainText(BallText(oversScore[i]));
}

void HC_PlayerView::SetTurnResult(const PlayerTurnEnd& playerTurnEnd, int playerIndex, int /*turnNo*/, bool isOut)
{
    CompleteAllTweens(true);
    const int runs = playerTurnEnd.runs;
    if (runs < 0 || runs > HighestRuns)
        MVK_Debug::LogErrorFormat("<HC_PlayerView/SetTurnResult> No hand shows {0}", runs);
    const double restY = playerHandStartPos.y();
    const HC_BallCue cue = BallCueOf(playerRoleType, playerTurnEnd, isOut);
    handShakeSeq = Tween::Sequence(this)
                       .Append(Tween::MoveLocalY(this, handImage, restY - ShakeHeight, HAND_SHAKE_DURATION))
                       .Append(Tween::MoveLocalY(this, handImage, restY, HAND_SHAKE_DURATION).OnComplete([this] {
                           PlaySound.Dispatch(HC_AudioConstants::HAND_SHAKE);
                       }))
                       .SetLoops(ShakeLoops)
                       .OnComplete([this, cue, playerTurnEnd, runs, playerIndex] {
                           handShakeSeq = {};
                           if (cue.showOut)
                               ShowOut.Dispatch();
                           if (cue.showConfetti)
                               ShowConfetti.Dispatch();
                           PlaySound.Dispatch(HC_AudioConstants::HAND_RESULT);
                           Transform::SetLocalPosition(handImage, playerHandStartPos);
                           if (runs >= 0 && runs <= HighestRuns)
                               ShowHand(playerIndex, runs);
                           SetOversData(playerTurnEnd.oversScore);
                           SetPlayerScore(playerTurnEnd.score, playerTurnEnd.wickets);
                       });
}

void HC_PlayerView::CompleteAllTweens(bool shouldComplete)
{
    const Tween running = std::exchange(handShakeSeq, {});
    running.Kill(shouldComplete);
}

} // namespace ostrel::handcricket

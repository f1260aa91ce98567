/*
 * Fills the result screens with standings or a single amount and passes button clicks on as
 * signals. Which parts are visible depends on the list of players and the game mode. The winner's
 * view adds confetti, a growing trophy and a button for rating.
 */
#include "games/ludo/results/KDO_ResultScreenView.h"

#include "core/extensions/MVK_CurrencyExtensions.h"
#include "core/extensions/MVK_StringExtensions.h"
#include "core/model/MVK_IAppModel.h"
#include "games/ludo/match/protocol/KDO_TableRecords.h"
#include "platform/scene/Transform.h"

namespace ostrel::ludo {
namespace {

constexpr double TrophyTime = 0.7;

} // namespace

void KDO_ResultScreenView::OnCreate()
{
    ListenToClick(homeButton->Clicked, HomeButtonClick);
    ListenToClick(feedbackButton->Clicked, FeedbackButtonClick);
}

void KDO_ResultScreenView::SetPlayerResultData(const QList<Players>& players, KDO_GameMode gameMode,
                                               const QString& amount)
{
    // Scores appear only in tournaments and furious4; in other modes the heading is hidden and
    // each row gets no score, rather than a score of 0.
    const bool keepsScore = gameMode == KDO_GameMode::tournament || gameMode == KDO_GameMode::furious4;
    standingsObject->setVisible(!players.isEmpty());
    scoreHeading->setVisible(keepsScore);
    amountObject->setVisible(players.isEmpty());
    amountText->SetText(ToCurrency(ToDouble(amount)));

    // The scene has a fixed number of rows, so players beyond the last row are not shown.
    for (qsizetype row = 0; row < std::min(players.size(), resultPlayersData.size()); ++row) {
        const Players& player = players[row];
        resultPlayersData[row]->Show({
            .name = player.GetName(),
            .avatar = player.GetAvatarSprite(),
            .score = keepsScore ? std::optional(player.totalScore) : std::nullopt,
            .winAmount = player.winAmount,
            .isWinner = player.isWinner,
        });
    }
}

bool KDO_WinnerScreenView::CanShowRateUs() const
{
    return appModel->AppConfig.reviews.IsEnabled();
}

void KDO_WinnerScreenView::OnCreate()
{
    KDO_ResultScreenView::OnCreate();
    ListenToClick(rateUsButton->Clicked, RateUsButtonClick);
    // Exactly one of the two buttons is visible, chosen by the review setting.
    rateUsButton->setVisible(CanShowRateUs());
    feedbackButton->setVisible(!CanShowRateUs());
}

void KDO_WinnerScreenView::OnStart()
{
    KDO_ResultScreenView::OnStart();
    confettiParticles->Play();
    // The trophy must start at nothing for the tween to make it grow; OutBack carries it slightly
    // past full size before it settles at 1.
    Transform::SetScale(trophy, 0);
    Tween::Scale(this, trophy, 1, TrophyTime).SetEase(Ease::OutBack);
}

} // namespace ostrel::ludo

/*
 * Counts a search down and shows who has taken a place at the table. Init sets the titles, the
 * clock and the reels of the opponents' places; SetOpponents then fills or empties those places as
 * players come and go. Elapsed time reaches UpdateInternal from the panel's own updates and from
 * an app signal, and the end of the count goes out once as SearchTimerEnd. Place 0 belongs to the
 * player and is filled in OnCreate, so the loops over opponents begin at place 1.
 */
#include "games/ludo/search/KDO_JoinWaitingScreenView.h"

#include "core/extensions/MVK_CurrencyExtensions.h"
#include "core/model/MVK_IAppModel.h"
#include "core/services/MVK_ILocalizationService.h"
#include "core/signals/MVK_AppSignals.h"
#include "games/ludo/match/protocol/KDO_MatchmakingRecords.h"
#include "games/ludo/search/KDO_SearchRules.h"
#include "platform/text/Format.h"

namespace ostrel::ludo {

void KDO_JoinWaitingScreenView::OnCreate()
{
    Listen(backButton->Clicked, &KDO_JoinWaitingScreenView::OnBackButtonClicked);
    Listen(appSignals->UpdateInternal, &KDO_JoinWaitingScreenView::UpdateInternal);
    entryAmountObject->setVisible(MVK_Constants::IS_PRO_VERSION);

    const MVK_ProfileResponseVo& profile = appModel->Profile;
    users.first()->SetJoinWaitingUsername(profile.name.isEmpty() ? profile.username : profile.name);
    users.first()->SetJoinWaitingUserProfile(profile.GetAvatarSprite());
}

void KDO_JoinWaitingScreenView::Init(KDO_GameMode gameMode, int playerCount, double timeout)
{
    SetTitles(gameMode);
    SetTimeout(timeout);
    for (int place = 1; place < users.size(); ++place) {
        // At least one opponent is shown even for a count of 0 or 1. A count of 4 shows places 1
        // to 3, a count of 2 just place 1.
        const bool isAtTable = place < std::max(2, playerCount);
        users[place]->setVisible(isAtTable);
        if (isAtTable)
            users[place]->StartSearchAnimation();
    }
}

void KDO_JoinWaitingScreenView::SetTitles(KDO_GameMode gameMode)
{
    // Indexed by the number of the mode, so the list has to keep the order of the enum. A number
    // beyond its end yields an empty key instead of a failure.
    static const QStringList titles{"KDO_JoinWaiting_007", "KDO_JoinWaiting_008", {}, "KDO_Lobby_003"};
    titleText->SetKey(titles.value(static_cast<int>(gameMode)));
    // This mode has its whole goal under one key; the others build theirs from two texts around a
    // number, 2 for quick and 4 otherwise.
    if (gameMode == KDO_GameMode::furious4)
        return gotititleText->SetKey("KDO_JoinWaiting_006");

    const bool isQuick = gameMode == KDO_GameMode::quick;
    const QString goal =
        Format("{0} {1} {2}", localizationService->GetText(isQuick ? "KDO_JoinWaiting_004" : "KDO_JoinWaiting_003"),
               isQuick ? 2 : 4, localizationService->GetText("KDO_JoinWaiting_005"));
    localizationService->LocalizeText(gotititleText, goal, false);
}

void KDO_JoinWaitingScreenView::ShowWinAndBetAmount(float winAmount, float entryAmount)
{
    WinningAmount->SetText(ToCurrency(winAmount));
    if (entryAmount > 0)
        BetAmount->SetText(ToCurrency(entryAmount));
    else
        BetAmount->SetKey("KDO_PlayClassic_009");
}

void KDO_JoinWaitingScreenView::SetOpponents(const QList<KDO_UserDetails>& opponents)
{
    // The list leaves out the player, so opponent 0 goes to place 1. With four places and one
    // opponent, place 1 is filled and places 2 and 3 are emptied; opponents beyond the last place
    // are dropped.
    for (int index = 0; index + 1 < users.size(); ++index) {
        KDO_JoinWaitingUser& place = *users[index + 1];
        if (index < opponents.size()) {
            place.SetJoinWaitingUsername(opponents[index].GetName());
            place.SetJoinWaitingUserProfile(Avatars::Sprite(opponents[index].avatarIndex));
        } else {
            place.Reset();
        }
    }
}

void KDO_JoinWaitingScreenView::StopJoinWaitingAnimation()
{
    for (const auto& place : users)
        place->StopSearchAnimation();
}

void KDO_JoinWaitingScreenView::SetTimeout(double timeout)
{
    searchTimer = timeout;
    // Arms the timer again, so a later call can restart a count that has already ended.
    stopTimer = false;
    SearchTimerText->SetText(MinutesAndSeconds(searchTimer));
    SetUpdating(true);
}

void KDO_JoinWaitingScreenView::UpdateInternal(double deltaTime)
{
    if (stopTimer)
        return;
    searchTimer -= deltaTime;
    SearchTimerText->SetText(MinutesAndSeconds(searchTimer));
    if (!IsTimeUp())
        return;
    // Stopped before the signal goes out: a listener may call SetTimeout from it, and that restart
    // would be undone if these lines came after. The flag also makes a late call from the app
    // signal do nothing.
    stopTimer = true;
    SetUpdating(false);
    SearchTimerEnd.Dispatch();
}

void KDO_JoinWaitingScreenView::OnBackButtonClicked()
{
    // The button stays busy until a caller of this class makes it interactable again, which keeps
    // a second click from asking twice.
    SetBackButtonInteractable(false);
    PlayClickSound();
    OnBackCliked.Dispatch();
}

} // namespace ostrel::ludo

/*
 * Fills the labels and the bar of a tournament card from one record. `Show` writes the values
 * directly and leaves the counted nouns to `ShowCount`, which picks the wording and hides a count
 * that is zero.
 */
#include "games/ludo/tournament/list/KDO_TournamentSummaryView.h"

#include "core/services/MVK_ILocalizationService.h"
#include "games/common/tournament/TournamentTexts.h"
#include "games/ludo/tournament/model/KDO_TournamentRecords.h"
#include "platform/text/Format.h"

namespace ostrel::ludo {

void KDO_TournamentSummaryView::Show(const TournamentItem& item)
{
    tournamentNameText->SetPlainText(item.name);
    prizePoolText->SetText(games::AmountText(item.totalAmount));
    entryAmountText->SetText(games::AmountText(item.joinFee));
    ShowCount(playersTypeText, item.noPlayersPerGame, "KDO_TournamentCard_002", "KDO_TournamentCard_002");
    ShowCount(roundsText, item.totalRounds, "KDO_TournamentCard_006", "KDO_TournamentCard_007");
    ShowCount(winnersText, item.winnerCount, "KDO_TournamentCard_008", "KDO_TournamentCard_009");
    playersCountText->SetText(Format("{0}/{1}", item.noJoinedPlayers, item.maxNoPlayers));
    // The limit is raised to at least 1 so that a record without one does not divide by zero: 30
    // of 100 gives 0.3, 0 of 0 gives 0.
    playersBar->SetValue(double(item.noJoinedPlayers) / std::max(item.maxNoPlayers, 1));
}

void KDO_TournamentSummaryView::ShowCount(Label* label, int count, const QString& oneKey, const QString& manyKey)
{
    // The rounds are unknown until somebody has joined.
    label->parentItem()->setVisible(count > 0);
    const QString noun = localizationService->GetText(count < 2 ? oneKey : manyKey);
    // The noun has been looked up already, so the joined text is passed with false, unlike a bare
    // key.
    localizationService->LocalizeText(label, Format("{0} {1}", count, noun), false);
}

} // namespace ostrel::ludo

/*
 * Draws the rows of a ranking and builds a toggle for each round. A toggle that is switched on
 * sends out its round number, and the mediator shows that round's list.
 */
#include "games/ludo/tournament/leaderboard/KDO_TournamentLeaderboardPopupView.h"

#include "core/services/MVK_ILocalizationService.h"
#include "games/common/tournament/TournamentTexts.h"
#include "games/ludo/tournament/model/KDO_TournamentRecords.h"
#include "platform/scene/Stage.h"
#include "platform/text/Format.h"

namespace ostrel::ludo {

void KDO_TournamentLeaderboardCellView::SetData(const KDO_TournamentLeaderboardVo& row)
{
    rank->SetRank(row.rank);
    nameText->SetPlainText(row.GetName());
    pointText->SetText(ToText(row.score));
    amountText->SetText(games::AmountText(row.winAmount));
}

// Each call adds toggles and removes none, so it is meant to run once for a popup. A total of 3
// gives the toggles 3, 2 and 1, and a total of 0 gives none.
void KDO_TournamentLeaderboardPopupView::ShowRounds(int totalRounds)
{
    const QString caption = localizationService->GetText("KDO_TournamentCard_006");
    for (int round = totalRounds; round >= 1; --round) {
        auto* toggle = Stage::Get().Instantiate<Toggle>(roundToggle.Get(), roundToggleParent);
        localizationService->LocalizeText(toggle->Caption(), Format("{0} {1}", caption, round), false);
        Listen(toggle->ValueChanged, [this, round](bool isOn) {
            // A toggle also reports being switched off, and answering that would select the round
            // being left.
            if (!isOn)
                return;
            PlayClickSound();
            RoundSelected.Dispatch(round);
        });
        // Set after the listener is attached, so that the first selection reaches it like a later
        // one.
        toggle->SetOn(round == totalRounds);
    }
}

} // namespace ostrel::ludo

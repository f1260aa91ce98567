/*
 * Draws the top places and the player's own row of a leaderboard. Each update goes through every
 * podium place, so a shorter page also clears what a longer one left there.
 */
#include "account/leaderboard/OSG_LeaderboardPopupView.h"

#include "platform/text/Format.h"
#include "platform/text/Markup.h"

namespace ostrel::account {

void OSG_Standings::UpdatePodium(const QList<Standing>& leaders)
{
    for (int place = 0; place < PodiumPlaces; ++place) {
        const bool isTaken = place < leaders.size();
        // value() gives a default Standing past the end. With two leaders, place 2 gets an empty
        // text, an empty picture and a hidden badge.
        const Standing leader = leaders.value(place);
        podiumTexts[place]->SetText(
            isTaken ? Format("<color=#81AAEC>{0}</color>\n<b>{1}</b>", Markup::Escape(leader.name), leader.AmountText())
                    : QString());
        podiumImages[place]->SetSource(leader.avatar);
        badgesTransform[place]->setVisible(isTaken);
    }
}

void OSG_Standings::SetMyPlayer(const std::optional<Standing>& standing)
{
    myPlayerCell->setVisible(standing.has_value());
    // Without a standing the cell is only hidden and keeps its old contents.
    if (standing)
        myPlayerCell->Initialize(*standing);
}

} // namespace ostrel::account

/*
 * Writes a rank or a range on a plate, whose colour and gloss depend on whether it is a single
 * medal rank.
 */
#include "games/common/tournament/RankMedalView.h"

#include "platform/text/Format.h"

namespace ostrel::games {

void RankMedalView::SetRanks(int first, int last)
{
    static const QMap<int, QColor> metals{{1, Theme::Gold}, {2, QColor(0xD5DCF0U)}, {3, QColor(0xF0A060U)}};
    // 1 to 1 is gold; 1 to 3 gets the plain plate and reads "1-3".
    const bool isMedal = first == last && metals.contains(first);
    const QColor color = isMedal ? metals[first] : Theme::Well;
    plate->SetColor(color);
    plate->SetGlossy(isMedal);
    rankText->SetColor(Theme::inkOn(color));
    rankText->SetText(first != last ? Format("{0}-{1}", first, last) : first == 0 ? "#" : ToText(first));
}

} // namespace ostrel::games

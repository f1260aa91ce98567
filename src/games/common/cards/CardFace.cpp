/*
 * Sets rank, suit and joker in one call and keeps the blank flag in step with them.
 */
#include "games/common/cards/CardFace.h"

namespace ostrel::games {

void CardFace::Show(const QString& rankText, const QString& suitLetter, bool isJoker)
{
    SetRank(rankText);
    SetSuit(suitLetter);
    SetJoker(isJoker);
    if (std::exchange(blank, false))
        Q_EMIT blankChanged();
}

void CardFace::Clear()
{
    // Show lowers the blank flag, so it can be raised only after this call.
    Show({}, {}, false);
    blank = true;
    Q_EMIT blankChanged();
}

} // namespace ostrel::games

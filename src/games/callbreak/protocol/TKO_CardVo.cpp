/*
 * Reads a card from its wire text and gives the face text of a value.
 */
#include "games/callbreak/protocol/TKO_CardVo.h"

#include "games/common/cards/CardRank.h"

#include <QStringList>

namespace ostrel::callbreak {

std::optional<TKO_CardVo> TKO_CardVo::Parse(const QString& card)
{
    const QStringList pieces = card.split(u',');
    bool isNumber = false;
    // "S,14" splits into "S" and "14". Without exactly one comma `toInt` is never called and
    // `isNumber` stays false. The text ",0" gives a card that is not shown.
    const int value = pieces.size() == 2 ? pieces[1].toInt(&isNumber) : 0;
    if (!isNumber)
        return std::nullopt;
    return TKO_CardVo{value, pieces[0]};
}

QString TKO_GameExtensions::ToCardString(int value)
{
    return games::RankText(value);
}

} // namespace ostrel::callbreak

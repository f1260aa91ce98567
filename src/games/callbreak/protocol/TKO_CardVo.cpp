#include "games/callbreak/protocol/TKO_CardVo.h"

#include <QStringList>

namespace ostrel::callbreak {

std::optional<TKO_CardVo> TKO_CardVo::Parse(const QString& card)
{
    const QStringList pieces = card.split(u',');
    bool isNumber = false;
    const int value = pieces.size() == 2 ? pieces[1].toInt(&isNumber) : 0;
    if (!isNumber)
        return std::nullopt;
    return TKO_CardVo{value, pieces[0]};
}

QString TKO_GameExtensions::ToCardString(int value)
{
    switch (value) {
    case 11:
        return "J";
    case 12:
        return "Q";
    case 13:
        return "K";
    case 14:
        return "A";
    default:
        return QString::number(value);
    }
}

} // namespace ostrel::callbreak

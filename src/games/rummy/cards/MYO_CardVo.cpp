/*
 * Reads cards from text in the same deck, suit, value order that the plain ToString writes, and
 * supplies suit numbers, a random generator and new ids.
 */
#include "games/rummy/cards/MYO_CardVo.h"

#include "core/logging/MVK_Debug.h"
#include "games/common/cards/CardRank.h"
#include "platform/routines/Clock.h"

#include <QUuid>

namespace ostrel::rummy {

QString MYO_CardVo::ToString(const QString& format) const
{
    // For the card "1,H,7", Suit_Value gives "H,7"; a different format falls back to the full
    // text.
    return format == Suit_Value ? QStringLiteral("%1,%2").arg(suit).arg(value) : ToString();
}

bool MYO_CardVo::EqualsCard(const MYO_CardVo* other) const
{
    return other && other->deck == deck && other->value == value && other->suit == suit;
}

int MYO_CardVo::GetSuitValue() const
{
    static constexpr std::array suits{u"C", u"H", u"D", u"S"};
    const auto found = std::ranges::find(suits, QStringView(suit));
    // "D" stands at index 2 and so gives 3.
    return found == suits.end() ? -1 : int(found - suits.begin()) + 1;
}

std::optional<MYO_CardVo> MYO_GameExtensions::ToCardVo(const QString& text)
{
    const QStringList pieces = text.split(u',');
    bool isNumber = false;
    // With fewer than three pieces isNumber stays false, so short text fails just as a bad number
    // does. Neither the suit nor the range of the value is checked.
    const int value = pieces.size() >= 3 ? pieces[2].toInt(&isNumber) : 0;
    if (!isNumber) {
        // No stack to give: the second place names what could not be read.
        MVK_Debug::LogErrorFormat("<MYO_GameExentions/ToCardVo> throw and exception {0}\nStacktrack{1}", "Not a card",
                                  " '" + text + "'");
        return std::nullopt;
    }
    return MYO_CardVo{.deck = pieces[0], .value = value, .suit = pieces[1]};
}

QString MYO_GameExtensions::ToCardString(int value)
{
    return games::RankText(value);
}

QRandomGenerator& MYO_GameExtensions::Random()
{
    // Handed out by reference so that callers advance one sequence; copies would repeat the same
    // numbers.
    static QRandomGenerator generator(quint32(Clock::Get().UtcNow().toMSecsSinceEpoch()));
    return generator;
}

QString MYO_Utility::GenerateID()
{
    return QUuid::createUuid().toString(QUuid::Id128);
}

} // namespace ostrel::rummy

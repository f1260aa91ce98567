#pragma once

#include <QString>
#include <optional>

namespace ostrel::callbreak {

/// One card. On the wire it is always its text form, the suit letter and the value: "S,14" is the ace of spades.
struct TKO_CardVo {
    int value = 0; ///< 11 jack, 12 queen, 13 king, 14 ace; 0 for an opponent's card that is not shown.
    QString suit; ///< "S", "H", "D" or "C"; empty for a card that is not shown.

    /// Nothing for a text that is not a suit, a comma and a whole number.
    static std::optional<TKO_CardVo> Parse(const QString& card);

    /// The same value, whatever the suit.
    bool Equals(const std::optional<TKO_CardVo>& other) const { return other && other->value == value; }
    bool EqualsCard(const std::optional<TKO_CardVo>& other) const
    {
        return other && other->value == value && other->suit == suit;
    }
    bool EqualsSuit(const std::optional<TKO_CardVo>& other) const { return other && other->suit == suit; }
    bool EqualsCard(const QString& card) const { return ToString() == card; }
    QString ToString() const { return suit + u',' + QString::number(value); }
    /// Red for diamonds and hearts.
    bool IsRed() const { return suit == u"D" || suit == u"H"; }
};

namespace TKO_GameExtensions {
/// The face text of a value: "J", "Q", "K", "A", or its digits.
QString ToCardString(int value);
} // namespace TKO_GameExtensions

} // namespace ostrel::callbreak

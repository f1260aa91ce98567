#pragma once

#include <QList>
#include <QRandomGenerator>
#include <QString>

#include <memory>
#include <optional>

namespace ostrel::rummy {

/// One card, read from its text "deck,suit,value": suit "C", "H", "D" or "S", value 2 to 10, 11 to 14 for jack to ace,
/// 0 for a printed joker. Never an object on the wire.
struct MYO_CardVo {
    static constexpr int JokerValue = 0;
    static constexpr int Ace = 14;
    /// The format of `ToString` that gives suit and value alone, which two decks share.
    static constexpr auto Suit_Value = "S_V";

    QString deck;
    int value = 0;
    QString suit;
    /// Its value is the round's wild card's. Set by the client, never read.
    bool isWildCard = false;

    bool isJokerCard() const { return value == JokerValue; }
    bool UseAsWildCard() const { return isWildCard || isJokerCard(); }

    QString ToString() const { return QStringLiteral("%1,%2,%3").arg(deck, suit).arg(value); }
    QString ToString(const QString& format) const;
    /// The same card of the same deck.
    bool EqualsCard(const MYO_CardVo* other) const;
    bool EqualsCard(const QString& text) const { return ToString() == text; }
    bool EqualsValue(const MYO_CardVo* other) const { return other && other->value == value; }
    bool EqualsSuit(const MYO_CardVo* other) const { return other && other->suit == suit; }
    /// By value alone, so that a sort puts jokers first and aces last.
    bool operator<(const MYO_CardVo& other) const { return value < other.value; }
    /// 1 to 4 for clubs, hearts, diamonds and spades; -1 for anything else.
    int GetSuitValue() const;
};

/// The hand holds each card once: a group and a selection point at the same record.
using MYO_Card = std::shared_ptr<MYO_CardVo>;

namespace MYO_GameExtensions {

/// The card of a text; none, and an error logged, when it is not three pieces ending in a number.
std::optional<MYO_CardVo> ToCardVo(const QString& text);
/// The label printed on a card: "J", "Q", "K", "A", or the number.
QString ToCardString(int value);

/// The module's one generator for shuffles, seeded from the clock when first used.
QRandomGenerator& Random();

/// Puts the items in a random order, in place.
template <class T>
void Shuffle(QList<T>& list)
{
    for (qsizetype n = list.size(); n > 1;) {
        const qsizetype k = Random().bounded(n);
        --n;
        list.swapItemsAt(k, n);
    }
}

} // namespace MYO_GameExtensions

namespace MYO_Utility {

/// 32 lower-case hexadecimal digits.
QString GenerateID();

} // namespace MYO_Utility

} // namespace ostrel::rummy

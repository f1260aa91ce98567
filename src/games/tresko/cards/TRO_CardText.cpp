/*
 * Reads the server's two-character cards into a rank and suit for display.
 */
#include "games/tresko/cards/TRO_CardText.h"

#include <QStringList>

namespace ostrel::tresko {

std::optional<TRO_CardText> TRO_CardText::Parse(const QString& card)
{
    // Only the first two characters count, so a longer text such as "ASX" still reads as the ace
    // of spades.
    if (card.size() < 2)
        return std::nullopt;
    static const QString ranks = "23456789TJQKA";
    const QChar rank = card[0];
    if (!ranks.contains(rank))
        return std::nullopt;
    TRO_CardText text;
    // "TD" shows as 10; every other rank shows its own character.
    text.rank = rank == u'T' ? QStringLiteral("10") : QString(rank);
    switch (card[1].unicode()) {
    case u'C':
        text.suit = TRO_Suit::Club;
        break;
    case u'D':
        text.suit = TRO_Suit::Diamond;
        break;
    case u'H':
        text.suit = TRO_Suit::Heart;
        break;
    case u'S':
        text.suit = TRO_Suit::Spade;
        break;
    default:
        return std::nullopt;
    }
    return text;
}

QString RanksOf(const QStringList& cards)
{
    if (cards.size() < 3)
        return {};
    QStringList ranks;
    for (int index = 0; index < 3; ++index) {
        const auto card = TRO_CardText::Parse(cards[index]);
        // An unreadable card still takes its place with its first character, so the list keeps
        // three entries.
        ranks.append(card ? card->rank : cards[index].left(1));
    }
    return "[" + ranks.join(", ") + "]";
}

} // namespace ostrel::tresko

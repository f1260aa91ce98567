#pragma once

#include <QString>
#include <optional>

namespace ostrel::tresko {

enum class TRO_Suit { Club, Diamond, Heart, Spade };

/// A card as the server writes it: the rank, then the suit, as "AS", "TD" or "2C".
struct TRO_CardText {
    QString rank; ///< What the face shows: "A", "K", "Q", "J", "10", "9" down to "2".
    TRO_Suit suit = TRO_Suit::Spade;

    /// None for a text shorter than two characters, or with an unknown rank or suit.
    static std::optional<TRO_CardText> Parse(const QString& card);
    bool IsRed() const { return suit == TRO_Suit::Diamond || suit == TRO_Suit::Heart; }
};

/// The ranks of a hand's first three cards, as "[A, 10, 2]"; empty for fewer than three.
QString RanksOf(const QStringList& cards);

} // namespace ostrel::tresko

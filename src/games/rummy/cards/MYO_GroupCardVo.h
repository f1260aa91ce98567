#pragma once

#include "games/rummy/cards/MYO_CardVo.h"

namespace ostrel::rummy {

/// The kinds of group, in the order of their numbers.
enum class MYO_GroupState { Invalid, PureSequence, ImpureSequence, Set };

/// One group of the player's own hand, in the player's order, and how it was last judged.
struct MYO_GroupCardVo {
    QList<MYO_Card> cardVos;
    QString Id;
    int score = 0;
    bool valid = false;
    MYO_GroupState groupState = MYO_GroupState::Invalid;

    MYO_GroupCardVo();
    explicit MYO_GroupCardVo(const QString& id);
    explicit MYO_GroupCardVo(QList<MYO_Card> cards);

    /// Appends at -1.
    void AddCard(const MYO_Card& card, qsizetype insertIndex = -1);
    /// The first card that is the same card, by deck, value and suit; false when there is none.
    bool RemoveCard(const MYO_CardVo& card);
    void RemoveAtCard(qsizetype index);
    bool ContainCard(const QString& text) const;
    /// The cards' texts, in order.
    QStringList GetCardList() const;
    /// The same card records, whatever their order.
    bool EqualsGroup(const MYO_GroupCardVo& other) const;
    QString ToString() const;
};

namespace MYO_GameExtensions {

/// The kind's text, as the wire carries it: "Invalid", "Pure Sequence", "Impure Sequence" or "Set".
QString ToCustomString(MYO_GroupState state);

} // namespace MYO_GameExtensions

} // namespace ostrel::rummy

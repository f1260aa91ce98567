/*
 * Keeps the ordered card records of one group, with ways to add, remove, find and compare them.
 * The records are shared pointers, so a change made to a card through a group is seen by the other
 * holders of that record. Some lookups compare a card's content and EqualsGroup compares the
 * pointers, so a copy of a card can match in one and not in the other.
 */
#include "games/rummy/cards/MYO_GroupCardVo.h"

#include "core/logging/MVK_Debug.h"

namespace ostrel::rummy {

MYO_GroupCardVo::MYO_GroupCardVo()
    : Id(MYO_Utility::GenerateID())
{
}

MYO_GroupCardVo::MYO_GroupCardVo(const QString& id)
    : Id(id)
{
}

MYO_GroupCardVo::MYO_GroupCardVo(QList<MYO_Card> cards)
    : cardVos(std::move(cards))
    , Id(MYO_Utility::GenerateID())
{
}

void MYO_GroupCardVo::AddCard(const MYO_Card& card, qsizetype insertIndex)
{
    // With three cards, index 3 inserts at the end, while -1 or 5 falls back to appending.
    // Duplicates are not refused here.
    if (insertIndex < 0 || insertIndex > cardVos.size())
        cardVos.append(card);
    else
        cardVos.insert(insertIndex, card);
}

bool MYO_GroupCardVo::RemoveCard(const MYO_CardVo& card)
{
    // Matches by content, so the caller may pass a copy; an empty pointer in the list is passed
    // over.
    const auto found = std::ranges::find_if(cardVos, [&](const MYO_Card& held) { return card.EqualsCard(held.get()); });
    if (found == cardVos.end())
        return false;
    cardVos.erase(found);
    return true;
}

void MYO_GroupCardVo::RemoveAtCard(qsizetype index)
{
    if (index < 0 || index >= cardVos.size()) {
        MVK_Debug::LogErrorFormat("<MYO_GroupCardVo/RemoveAtCard> Index {0} is greator than card list count", index);
        return;
    }
    cardVos.removeAt(index);
}

bool MYO_GroupCardVo::ContainCard(const QString& text) const
{
    // The text includes the deck, so "1,H,7" does not match "2,H,7". The records must not be null.
    return std::ranges::any_of(cardVos, [&](const MYO_Card& card) { return card->EqualsCard(text); });
}

QStringList MYO_GroupCardVo::GetCardList() const
{
    QStringList texts;
    for (const MYO_Card& card : cardVos)
        texts.append(card->ToString());
    return texts;
}

bool MYO_GroupCardVo::EqualsGroup(const MYO_GroupCardVo& other) const
{
    // Takes the list by value, so sorting leaves the player's own order alone.
    const auto sorted = [](QList<MYO_Card> cards) {
        std::ranges::stable_sort(cards, {}, [](const MYO_Card& card) { return card->value; });
        return cards;
    };
    // Compares pointers: equal cards held in separate records do not count as the same.
    return cardVos.size() == other.cardVos.size() && sorted(cardVos) == sorted(other.cardVos);
}

QString MYO_GroupCardVo::ToString() const
{
    QStringList entries;
    for (qsizetype index = 0; index < cardVos.size(); ++index)
        entries.append(QStringLiteral("Index[%1] Card[%2]").arg(index).arg(cardVos[index]->ToString()));
    return " Group Elements :: " + entries.join(" :: ");
}

QString MYO_GameExtensions::ToCustomString(MYO_GroupState state)
{
    switch (state) {
    case MYO_GroupState::PureSequence:
        return "Pure Sequence";
    case MYO_GroupState::ImpureSequence:
        return "Impure Sequence";
    case MYO_GroupState::Set:
        return "Set";
    default:
        return "Invalid";
    }
}

} // namespace ostrel::rummy

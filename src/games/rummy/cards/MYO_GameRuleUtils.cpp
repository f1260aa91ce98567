/*
 * Judges groups of cards as sequences or sets and adds up the points a hand still carries.
 * CardsIdentity sorts a copy of the cards and runs the checks in a fixed order, since the later
 * ones rely on what the earlier ones ruled out. JudgeHand does this for each group first, then
 * uses the totals to decide which groups keep their points.
 */
#include "games/rummy/cards/MYO_GameRuleUtils.h"

#include <QSet>

namespace ostrel::rummy {

namespace {

constexpr int MostPointsOfACard = 10;
constexpr int LowestValue = 2;

bool IsNatural(const MYO_CardVo& card)
{
    return !card.UseAsWildCard();
}

int Points(const QList<MYO_CardVo>& cards)
{
    int points = 0;
    // A wild card counts nothing, a printed joker adds its 0, and jack to ace are cut to 10: 5,
    // king and ace make 25.
    for (const MYO_CardVo& card : cards)
        if (!card.isWildCard)
            points += std::clamp(card.value, 0, MostPointsOfACard);
    return points;
}

} // namespace

MYO_GameRuleUtils::Identity MYO_GameRuleUtils::CardsIdentity(const QList<MYO_CardVo>& cards, MYO_GroupState& groupState)
{
    groupState = MYO_GroupState::Invalid;
    const int points = Points(cards);
    // Points are returned for a failed group as well, because it is the one that has to count
    // them.
    if (cards.size() < 3 || CheckTwoCardIsSame(cards, false))
        return {false, points};
    QList<MYO_CardVo> sorted = cards;
    std::ranges::stable_sort(sorted, {}, &MYO_CardVo::value);
    // The sequence comes before the set because some groups pass both: a 7 with two jokers is an
    // impure sequence. Jokers and wild cards alone fail as a sequence and end up as a set.
    if (CheckForSequence(sorted, true))
        groupState = CheckForPureSequence(sorted) ? MYO_GroupState::PureSequence : MYO_GroupState::ImpureSequence;
    else if (CheckForSet(sorted))
        groupState = MYO_GroupState::Set;
    return {groupState != MYO_GroupState::Invalid, points};
}

bool MYO_GameRuleUtils::CheckTwoCardIsSame(const QList<MYO_CardVo>& cards, bool includeWildCards)
{
    QSet<QString> seen;
    for (const MYO_CardVo& card : cards) {
        if (!includeWildCards && !IsNatural(card))
            continue;
        const QString key = card.ToString(MYO_CardVo::Suit_Value);
        if (seen.contains(key))
            return true;
        seen.insert(key);
    }
    return false;
}

bool MYO_GameRuleUtils::CheckForSequence(const QList<MYO_CardVo>& cards, bool useWildCard)
{
    QList<MYO_CardVo> looked = cards;
    if (useWildCard)
        looked.removeIf([](const MYO_CardVo& card) { return !IsNatural(card); });
    int fillers = int(cards.size() - looked.size());
    if (looked.isEmpty())
        return false;
    for (qsizetype index = 1; index < looked.size(); ++index) {
        const MYO_CardVo& card = looked[index];
        if (card.suit != looked.first().suit)
            return false;
        // Equal values must be ruled out beforehand: they give a gap of -1, which would add a
        // filler.
        const int gap = card.value - looked[index - 1].value - 1;
        // An ace sorts last but may also stand below the 2. In 2, 3, ace the gap of 10 cannot be
        // filled, but the run starts at 2 and needs no filler, so it passes. With 3, 4, ace and a
        // joker, the joker fills the place of the 2.
        if (gap <= fillers)
            fillers -= gap;
        else if (card.value != MYO_CardVo::Ace || looked.first().value - LowestValue > fillers)
            return false;
    }
    return true;
}

bool MYO_GameRuleUtils::CheckForPureSequence(const QList<MYO_CardVo>& cards)
{
    // Expects cards that already passed CheckForSequence with fillers. Without wild cards that run
    // had no gaps, so it is pure; with them, each must fit at its own value, as a wild 6 of hearts
    // does between the 5 and 7 of hearts.
    if (ContainJokerCard(cards) || CheckTwoCardIsSame(cards, true))
        return false;
    return !ContainWildCard(cards) || CheckForSequence(cards, false);
}

bool MYO_GameRuleUtils::CheckForSet(const QList<MYO_CardVo>& cards)
{
    std::optional<int> value;
    for (const MYO_CardVo& card : cards) {
        if (!IsNatural(card))
            continue;
        if (value && *value != card.value)
            return false;
        value = card.value;
    }
    // Suits are not compared here: CardsIdentity has already refused two natural cards of the same
    // suit and value.
    return true;
}

bool MYO_GameRuleUtils::ContainJokerCard(const QList<MYO_CardVo>& cards)
{
    return std::ranges::any_of(cards, &MYO_CardVo::isJokerCard);
}

bool MYO_GameRuleUtils::ContainWildCard(const QList<MYO_CardVo>& cards)
{
    return std::ranges::any_of(cards, &MYO_CardVo::isWildCard);
}

MYO_HandJudgement MYO_GameRuleUtils::JudgeHand(const QList<MYO_GroupCardVo*>& groups)
{
    int pure = 0;
    int impure = 0;
    for (MYO_GroupCardVo* group : groups) {
        QList<MYO_CardVo> cards;
        for (const MYO_Card& card : group->cardVos)
            cards.append(*card);
        const Identity identity = CardsIdentity(cards, group->groupState);
        group->valid = identity.valid;
        group->score = identity.points;
        pure += group->valid && group->groupState == MYO_GroupState::PureSequence;
        impure += group->valid && group->groupState == MYO_GroupState::ImpureSequence;
    }
    MYO_HandJudgement hand;
    hand.minRequirementMet = pure >= 2 || (pure >= 1 && impure >= 1);
    // Needs a second pass, since one group's points depend on the whole hand. A pure sequence and
    // a set do not meet the minimum, so the set still counts; adding an impure sequence frees
    // both.
    for (const MYO_GroupCardVo* group : groups) {
        const bool isPure = group->groupState == MYO_GroupState::PureSequence;
        const bool keeps = !group->valid || (!hand.minRequirementMet && !isPure);
        hand.keepsPoints.append(keeps);
        hand.points += keeps ? group->score : 0;
    }
    hand.points = std::clamp(hand.points, 0, MostPoints);
    return hand;
}

} // namespace ostrel::rummy

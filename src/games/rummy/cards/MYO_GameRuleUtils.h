#pragma once

#include "games/rummy/cards/MYO_GroupCardVo.h"

namespace ostrel::rummy {

/// How the hand stands as grouped, for the labels and the points that the seat shows.
struct MYO_HandJudgement {
    /// Two pure sequences, or a pure and an impure one, among the valid groups.
    bool minRequirementMet = false;
    /// For each group in order: whether its points still count.
    QList<bool> keepsPoints;
    /// The sum of the points that count, 0 to 80.
    int points = 0;
};

/// The rules that judge a group for display. The server judges again: nothing here is binding.
namespace MYO_GameRuleUtils {

constexpr int MostPoints = 80;

struct Identity {
    bool valid = false;
    int points = 0;
};

/// Judges the cards as a group; `groupState` takes the kind found.
Identity CardsIdentity(const QList<MYO_CardVo>& cards, MYO_GroupState& groupState);
/// Two cards of one suit and value; without `includeWildCards` only natural cards count.
bool CheckTwoCardIsSame(const QList<MYO_CardVo>& cards, bool includeWildCards);
/// A run of one suit, from cards sorted by value; with `useWildCard` jokers and wild cards fill its gaps.
bool CheckForSequence(const QList<MYO_CardVo>& cards, bool useWildCard);
bool CheckForPureSequence(const QList<MYO_CardVo>& cards);
bool CheckForSet(const QList<MYO_CardVo>& cards);
bool ContainJokerCard(const QList<MYO_CardVo>& cards);
bool ContainWildCard(const QList<MYO_CardVo>& cards);

/// Judges each group again, storing its kind, validity and points in it, and then the hand as a whole.
MYO_HandJudgement JudgeHand(const QList<MYO_GroupCardVo*>& groups);

} // namespace MYO_GameRuleUtils

} // namespace ostrel::rummy

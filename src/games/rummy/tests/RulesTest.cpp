/*
 * Checks the rummy rules from single cards up to a whole hand: reading card text, judging one
 * group, and judging all groups together. Short card lines are turned into records by Cards, and
 * Group wraps those in shared pointers for the tests that need a group object. Suits, values and
 * the wild value are spelled out in each case, so expected points can be added up by hand.
 */
#include "games/rummy/cards/MYO_GameRuleUtils.h"
#include "platform/routines/Clock.h"

#include <gmock/gmock.h>

namespace ostrel::rummy {
namespace {

using testing::ElementsAre;

/// "S5 H14 JK" with `wild` the wild value: a joker is "JK", a card the suit and value; all of deck 1.
QList<MYO_CardVo> Cards(const QString& line, int wild = 2)
{
    QList<MYO_CardVo> cards;
    for (const QString& name : line.split(u' ')) {
        // A joker has value 0, so it does not match the wild values used here and stays distinct
        // from a wild card.
        MYO_CardVo card = name == "JK" ? MYO_CardVo{"1", 0, "J"} : MYO_CardVo{"1", name.mid(1).toInt(), name.left(1)};
        card.isWildCard = card.value == wild;
        cards.append(card);
    }
    return cards;
}

MYO_GroupCardVo Group(const QString& line, int wild = 2)
{
    QList<MYO_Card> cards;
    for (const MYO_CardVo& card : Cards(line, wild))
        cards.append(std::make_shared<MYO_CardVo>(card));
    return MYO_GroupCardVo(cards);
}

// Number cards count their value, face cards and aces 10, jokers and wild cards 0. Thus S14 S2 S3
// gives 10 + 2 + 3 = 15, and S5 S6 H7 with 7 wild gives 11. An ace may stand below the 2 or above
// the king, but a run cannot pass through it. A wild card in its own place keeps a sequence pure
// yet still counts 0. In S6 S8 S7 S7 one seven fills its place and the other acts as a joker,
// which makes the run impure.
TEST(RummyRules, JudgesASequenceBeforeASetAndCountsThePoints)
{
    struct Case {
        const char* line;
        int wild;
        MYO_GroupState state;
        int points;
    };
    using enum MYO_GroupState;
    for (const Case& c : {
             Case{"S5 S6 S7", 2, PureSequence, 18},
             Case{"S14 S2 S3", 5, PureSequence, 15},
             Case{"S12 S13 S14", 5, PureSequence, 30},
             Case{"S13 S14 S2", 5, Invalid, 22},
             Case{"S5 S7 JK", 2, ImpureSequence, 12},
             Case{"S5 S6 H7", 7, ImpureSequence, 11},
             Case{"S5 S6 S7", 7, PureSequence, 11},
             Case{"S3 S4 S14 JK", 2, ImpureSequence, 17},
             Case{"S4 S5 S14 JK", 2, Invalid, 19},
             Case{"S8 H8 D8", 2, Set, 24},
             Case{"S8 H8 JK", 2, Set, 16},
             Case{"JK JK JK", 2, Set, 0},
             Case{"S5 JK JK", 2, ImpureSequence, 5},
             Case{"S7 S8", 2, Invalid, 15},
             Case{"S6 S8 S7 S7", 7, ImpureSequence, 14},
         }) {
        // CardsIdentity reports the kind through this argument, so it starts at a value that most
        // cases must overwrite.
        MYO_GroupState state = Set;
        const auto identity = MYO_GameRuleUtils::CardsIdentity(Cards(c.line, c.wild), state);
        EXPECT_EQ(state, c.state) << c.line;
        EXPECT_EQ(identity.valid, c.state != Invalid) << c.line;
        EXPECT_EQ(identity.points, c.points) << c.line;
    }
    // A set needs different suits: two S8 spoil it even when they come from different decks.
    QList<MYO_CardVo> twoDecks = Cards("S8 S8 H8");
    twoDecks[1].deck = "2";
    MYO_GroupState state = Set;
    EXPECT_FALSE(MYO_GameRuleUtils::CardsIdentity(twoDecks, state).valid);
    EXPECT_EQ(state, MYO_GroupState::Invalid);
}

TEST(RummyRules, AHandNeedsTwoSequencesOnePureToCountNothingForItsValidGroups)
{
    MYO_GroupCardVo pure = Group("S5 S6 S7");
    MYO_GroupCardVo pure2 = Group("H9 H10 H11");
    MYO_GroupCardVo impure = Group("D5 D7 JK");
    MYO_GroupCardVo set = Group("C9 D9 H9");
    MYO_GroupCardVo loose = Group("C13 D12");

    // The loose group alone keeps its points, 10 + 10 = 20. The flags follow the order in which
    // the groups were passed.
    const MYO_HandJudgement met = MYO_GameRuleUtils::JudgeHand({&pure, &impure, &set, &loose});
    EXPECT_TRUE(met.minRequirementMet);
    EXPECT_THAT(met.keepsPoints, ElementsAre(false, false, false, true));
    EXPECT_EQ(met.points, 20);
    // JudgeHand also writes the kind and score into the groups it is given. The score stays 12
    // although the hand does not count it.
    EXPECT_EQ(impure.groupState, MYO_GroupState::ImpureSequence);
    EXPECT_EQ(impure.score, 12);

    // With a single sequence only the pure one is free, so the valid set counts as well: 27 + 20 =
    // 47.
    const MYO_HandJudgement unmet = MYO_GameRuleUtils::JudgeHand({&pure, &set, &loose});
    EXPECT_FALSE(unmet.minRequirementMet);
    EXPECT_THAT(unmet.keepsPoints, ElementsAre(false, true, true));
    EXPECT_EQ(unmet.points, 47);
    EXPECT_TRUE(MYO_GameRuleUtils::JudgeHand({&pure, &pure2}).minRequirementMet);
    // Two sequences are not enough when neither is pure.
    EXPECT_FALSE(MYO_GameRuleUtils::JudgeHand({&impure, &impure}).minRequirementMet);

    // Thirteen unmatched face cards would add up to 130, but a hand's points stop at 80.
    MYO_GroupCardVo faces = Group("C13 D12 H11 S13 C12 D11 H13");
    MYO_GroupCardVo more = Group("S12 C11 D13 H12 S11 C13");
    EXPECT_EQ(MYO_GameRuleUtils::JudgeHand({&faces, &more}).points, 80);
}

TEST(RummyGroups, RemoveAndCompareBySameCardNotLookAlike)
{
    MYO_GroupCardVo group = Group("H5 S6 S7");
    const MYO_CardVo otherDeck{"2", 5, "H"};
    EXPECT_FALSE(group.RemoveCard(otherDeck));
    // An index past the end is ignored and leaves the three cards in place.
    group.RemoveAtCard(7);
    EXPECT_EQ(group.cardVos.size(), 3);
    EXPECT_TRUE(group.RemoveCard(MYO_CardVo{"1", 5, "H"}));
    EXPECT_THAT(group.GetCardList(), ElementsAre("1,S,6", "1,S,7"));

    // Both groups hold the same card objects, so their order does not matter. A new group with
    // equal suits and values holds other objects and is not equal.
    MYO_GroupCardVo reversed(QList<MYO_Card>{group.cardVos[1], group.cardVos[0]});
    EXPECT_TRUE(group.EqualsGroup(reversed));
    EXPECT_FALSE(group.EqualsGroup(Group("S6 S7")));
    EXPECT_NE(group.Id, reversed.Id);
    EXPECT_EQ(group.Id.size(), 32);
}

TEST(RummyCards, AShuffleNeitherLosesNorRepeatsACard)
{
    Clock clock{Clock::Mode::Manual};
    QList<int> one{7};
    MYO_GameExtensions::Shuffle(one);
    EXPECT_THAT(one, ElementsAre(7));
    QList<int> many{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
    MYO_GameExtensions::Shuffle(many);
    // Sorting a copy shows that each card is still there once, whatever order the shuffle gave.
    QList<int> sorted = many;
    std::ranges::sort(sorted);
    EXPECT_THAT(sorted, ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13));
}

TEST(RummyCards, ReadsTheTextOrGivesNothing)
{
    const MYO_CardVo ace = MYO_GameExtensions::ToCardVo("1,S,14").value();
    EXPECT_EQ(ace.ToString(), "1,S,14");
    EXPECT_EQ(ace.ToString(MYO_CardVo::Suit_Value), "S,14");
    EXPECT_EQ(MYO_GameExtensions::ToCardString(ace.value), "A");
    EXPECT_EQ(ace.GetSuitValue(), 4);
    EXPECT_TRUE(MYO_GameExtensions::ToCardVo("21,J,0")->UseAsWildCard());
    // An unknown suit can still be read and ranks as -1, whereas too few fields or a value that is
    // not a number gives no card.
    EXPECT_EQ(MYO_GameExtensions::ToCardVo("1,X,5")->GetSuitValue(), -1);
    for (const char* text : {"1,S", "1,S,ten", "", "1,,"})
        EXPECT_FALSE(MYO_GameExtensions::ToCardVo(text)) << text;
}

} // namespace
} // namespace ostrel::rummy

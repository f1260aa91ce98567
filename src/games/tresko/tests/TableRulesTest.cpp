/*
 * Checks the rules of the table as plain calculations on a record, with no view and no waiting:
 * which bets and buttons are offered, who is dealt which card, which cards lie open, and the sums
 * behind counts, clocks and buy-ins. Player makes a player from a few flags, and Table puts such
 * players into a record in which PL1 is to act. The tests then change one input at a time and
 * compare the answers with fixed values.
 */
#include "games/tresko/match/rules/TRO_TableRules.h"
#include "platform/json/JsonFields.h"
#include "support/Printers.h"

#include <gmock/gmock.h>

namespace ostrel::tresko {
namespace {

using testing::ElementsAre;
using testing::FloatEq;

// A player starts out active. The flags "allin" and "packed" both take that away, so such a player
// no longer counts among the active ones. Flags can be combined, and a flag that is not known here
// is passed over without a word.
TRO_PlayerVo Player(const QString& id, std::initializer_list<const char*> flags = {}, const QString& amount = "1000")
{
    TRO_PlayerVo player;
    player.playerId = id;
    player.amount = amount;
    player.active = true;
    for (const QString flag : flags) {
        if (flag == u"seen")
            player.seen = true;
        else if (flag == u"doubled")
            player.chaalAfterSeen = true;
        else if (flag == u"allin")
            player.active = false, player.allin = true;
        else if (flag == u"packed")
            player.active = false, player.packed = true;
    }
    return player;
}

/// The own player is PL1, and it is his turn.
TRO_JoinTableResponseVo Table(const QString& chaal, const QString& limit, QList<TRO_PlayerVo> players)
{
    // PL1 is not added here; the caller has to put him into the list. A record whose own player
    // cannot be found offers no buttons and a chaal of 0.
    TRO_JoinTableResponseVo table;
    table.myPlayerId = "PL1";
    table.currentTurn = "PL1";
    table.gameStatus = "playing";
    table.chaalAmount = chaal;
    table.limitAmount = limit;
    table.players = std::move(players);
    return table;
}

TEST(TreskoBets, ChaalAndRaiseFollowTheStakeTheLimitAndTheStack)
{
    // One row of the table below. The buttons are listed in the order in which the bar shows them,
    // and the name appears in the message of a failed check.
    struct Case {
        const char* name;
        TRO_JoinTableResponseVo table;
        float chaal, minRaise, maxRaise;
        QList<TRO_BarButton> buttons;
    };
    using enum TRO_BarButton;
    // The least raise is the chaal and a tenth of it, but at least a cent more: 10 gives 11, while
    // 0.05 gives 0.06. The most is twice the chaal, cut down to the limit or the stack. RaisePopup
    // needs room between the two, so 16.5 against 15 leaves it out. A stack that the chaal would
    // use up gets AllIn in place of Chaal, and an empty one only Pack.
    const Case cases[] = {
        {"blind",
         Table("10", "1000", {Player("PL1", {}, "100"), Player("PL2")}),
         10,
         11,
         20,
         {Pack, Chaal, RaisePopup}},
        {"seen and doubled, capped by the limit",
         Table("10", "15", {Player("PL1", {"seen", "doubled"}), Player("PL2")}),
         15,
         16.5f,
         15,
         {Pack, Chaal}},
        {"a cent beats a tenth",
         Table("0.05", "1000", {Player("PL1"), Player("PL2")}),
         0.05f,
         0.06f,
         0.1f,
         {Pack, Chaal, RaisePopup}},
        {"stack equal to the chaal",
         Table("10", "1000", {Player("PL1", {}, "10"), Player("PL2")}),
         10,
         11,
         10,
         {Pack, AllIn}},
        {"no stack", Table("10", "1000", {Player("PL1", {}, "0"), Player("PL2")}), 10, 11, 0, {Pack}},
        {"seen with one other active shows",
         Table("10", "1000", {Player("PL1", {"seen"}), Player("PL2"), Player("PL3", {"allin"})}),
         10,
         11,
         20,
         {Pack, Showdown, Chaal, RaisePopup}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // FloatEq allows for rounding, which amounts such as 0.05 and 0.06 need because a float
        // cannot hold them exactly.
        EXPECT_THAT(c.table.GetChaalAmount(), FloatEq(c.chaal));
        EXPECT_THAT(c.table.GetMinimumRaiseAmount(), FloatEq(c.minRaise));
        EXPECT_THAT(c.table.GetMaximumRaiseAmount(), FloatEq(c.maxRaise));
        EXPECT_EQ(BarButtons(c.table), c.buttons);
    }
}

TEST(TreskoBets, ASideShowIsAskedOfTheNearestEarlierActivePlayerWhoHasSeen)
{
    const auto sideshow = [](QList<TRO_PlayerVo> others) {
        // The own player goes to the end of the list, so the last of the others is the one right
        // before him.
        others.append(Player("PL1", {"seen"}));
        auto table = Table("10", "1000", others);
        return table.CanSideshow();
    };
    EXPECT_TRUE(sideshow({Player("PL2"), Player("PL3", {"seen"})}));
    EXPECT_FALSE(sideshow({Player("PL2", {"seen"}), Player("PL3")})) << "the previous one is blind";
    EXPECT_TRUE(sideshow({Player("PL2"), Player("PL3", {"seen"}), Player("PL4", {"allin"})}))
        << "the all-in player is passed over";
    // With PL3 all in, only PL2 and PL1 are active, too few for a side show even though both have
    // seen.
    EXPECT_FALSE(sideshow({Player("PL2", {"seen"}), Player("PL3", {"allin"})})) << "a side show needs three active";
}

TEST(TreskoBets, NothingIsOfferedOffTurnOrWithoutTheOwnPlayer)
{
    auto table = Table("10", "1000", {Player("PL1"), Player("PL2")});
    table.currentTurn = "PL2";
    EXPECT_TRUE(BarButtons(table).isEmpty());
    // The turn is given back before the own id is changed, so that each check fails for one reason
    // alone. PL5 is not among the players.
    table.currentTurn = "PL1";
    table.myPlayerId = "PL5";
    EXPECT_TRUE(BarButtons(table).isEmpty());
    EXPECT_FALSE(table.CanAllIn());
    EXPECT_EQ(table.GetChaalAmount(), 0.f);
    table.myPlayerId = "PL1";
    table.players[1].active = false;
    EXPECT_TRUE(BarButtons(table).isEmpty()) << "alone in the hand";
}

TEST(TreskoTable, SeatNumbersAndCardsOfAPlayer)
{
    EXPECT_EQ(TRO_JoinTableResponseVo::GetPlayerNumber("PL7"), 7);
    // An id without a readable number gives 0, which is no seat; RelativeSeatIndex answers 0 with
    // nothing, as the end of this test shows.
    EXPECT_EQ(TRO_JoinTableResponseVo::GetPlayerNumber("PLx"), 0);
    EXPECT_EQ(TRO_JoinTableResponseVo::GetPlayerNumber(""), 0);

    TRO_PlayerVo player = Player("PL1");
    player.firstCard = "TD";
    // The flag says whether the whole hand is known. Until then the two hidden places are empty
    // strings, so the list has three entries either way.
    EXPECT_EQ(player.GetCards(), std::pair(QStringList{"TD", QString(), QString()}, false));
    player.hiddenCards = {"AS", "2C"};
    EXPECT_EQ(player.GetCards(), std::pair(QStringList{"TD", "AS", "2C"}, true));

    QList<int> seats;
    // Seats are counted from the own player, who is number 3 of 5 and gets index 0. Number 4
    // follows with 1, and number 1 comes after the wrap: 1 - 3 + 5 = 3.
    for (int number = 1; number <= 5; ++number)
        seats.append(RelativeSeatIndex(3, number, 5).value());
    EXPECT_THAT(seats, ElementsAre(3, 4, 0, 1, 2));
    EXPECT_EQ(RelativeSeatIndex(1, 4, 2), std::nullopt);
    EXPECT_EQ(RelativeSeatIndex(0, 1, 2), std::nullopt);
}

TEST(TreskoTable, DealingStartsAfterTheDealerAndGivesEachThreeCards)
{
    const QList<DealSeat> three{{"PL1"}, {"PL2"}, {"PL3"}};
    QStringList order;
    QList<int> indexes;
    // The player after the dealer comes first and the dealer last, and the round is repeated for
    // each card: everyone has card 0 before anyone gets card 1.
    for (const CardDeal& deal : DealOrder(three, "PL2", false)) {
        order.append(deal.playerId);
        indexes.append(deal.cardIndex);
    }
    EXPECT_EQ(order, QStringList({"PL3", "PL1", "PL2", "PL3", "PL1", "PL2", "PL3", "PL1", "PL2"}));
    EXPECT_THAT(indexes, ElementsAre(0, 0, 0, 1, 1, 1, 2, 2, 2));

    // A dealer who has left still lets every participant have all three.
    const auto absent = DealOrder({{"PL1"}, {"PL3", false}, {"PL4"}}, "PL2", false);
    // PL3 takes no part, so two players with three cards each make 6 deals. The dealer PL2 is not
    // in the list, and dealing then starts with the first participant.
    EXPECT_EQ(absent.size(), 6);
    EXPECT_EQ(absent.first(), (CardDeal{"PL1", 0}));
    EXPECT_EQ(absent.last(), (CardDeal{"PL4", 2}));
    // The last argument asks for the common card: one deal for each player, with index 3, the
    // place after his own three. The dealer sits last, so the order wraps round to PL1.
    EXPECT_THAT(DealOrder(three, "PL3", true), ElementsAre(CardDeal{"PL1", 3}, CardDeal{"PL2", 3}, CardDeal{"PL3", 3}));
    EXPECT_TRUE(DealOrder({{"PL1", false}}, "PL1", false).isEmpty());
}

TEST(TreskoTable, ASeatShowsTheCardsThatItsPlayerMayKnow)
{
    TRO_PlayerVo blind = Player("PL1");
    blind.firstCard = "TD";
    EXPECT_THAT(SlotsFaceUp(blind, "3H", true, false), ElementsAre(true, false, false, false))
        << "the own player sees his first card while blind";
    EXPECT_THAT(SlotsFaceUp(blind, "3H", false, false), ElementsAre(false, false, false, false))
        << "nobody else sees anything of a blind player";
    TRO_PlayerVo seen = blind;
    seen.seen = true;
    EXPECT_THAT(SlotsFaceUp(seen, "3H", false, false), ElementsAre(false, false, false, true))
        << "a seen opponent's common card is open, his own cards are not";
    // An empty common card has nothing to show, so its place stays closed even for a player who
    // has seen.
    EXPECT_THAT(SlotsFaceUp(seen, "", false, false), ElementsAre(false, false, false, false));
    seen.hiddenCards = {"AS", "2C"};
    EXPECT_THAT(SlotsFaceUp(seen, "3H", false, false), ElementsAre(true, true, true, true))
        << "at the round's end every card is known";
    TRO_PlayerVo packed = blind;
    packed.active = false;
    packed.packed = true;
    // A packed player shows nothing, not even the first card that he could see himself while he
    // was blind.
    EXPECT_THAT(SlotsFaceUp(packed, "3H", true, true), ElementsAre(false, false, false, false));
}

TEST(TreskoBar, ButtonsSpreadAcrossTheBarAndRaisesGoAsTheSliderReadsThem)
{
    EXPECT_THAT(BarButtonPositions(1), ElementsAre(0));
    EXPECT_THAT(BarButtonPositions(4), ElementsAre(-390, -130, 130, 390));
    // The raise is rounded to cents and loses its trailing zeros: 12.499 becomes 12.50 and is
    // written as 12.5.
    EXPECT_EQ(RaiseAmountText(12.499, "20"), "12.5");
    EXPECT_EQ(RaiseAmountText(11, "20"), "11");
    EXPECT_EQ(RaiseAmountText(15.2, "15.00"), "15.00") << "above the limit the limit's own text";
    // The two are compared as numbers, so "40" and "40.00" are the same amount.
    EXPECT_TRUE(IsRaiseAllIn("40", "40.00"));
    EXPECT_FALSE(IsRaiseAllIn("39.99", "40.00"));
}

TEST(TreskoTable, CountsAndClocks)
{
    // A difference of half a cent does not count as a change and keeps the resting colour.
    EXPECT_EQ(CountColor(10, 10.005), TRO_CountColors::Still);
    EXPECT_EQ(CountColor(10, 12), TRO_CountColors::Up);
    EXPECT_EQ(CountColor(10, 8), TRO_CountColors::Down);
    EXPECT_EQ(CountColor(10, 8, false), TRO_CountColors::Up) << "a stake never counts down";
    // Half a second is taken off the time left, and the result does not go below zero.
    EXPECT_EQ(TurnDisplaySeconds(0.3), 0);
    EXPECT_EQ(TurnDisplaySeconds(10), 9.5);
    // The offset is the second value less the first, and 0 when the first is the larger: 1.5 - 0.7
    // = 0.8, but 5 - 8 gives 0.
    EXPECT_DOUBLE_EQ(CountdownClipOffset(0.7, 1.5), 0.8);
    EXPECT_EQ(CountdownClipOffset(8, 5), 0);
    EXPECT_EQ(CountdownClipOffset(3, 5), 2);
}

TEST(TreskoBuyIn, TheRangeRunsFromTheLeastBuyInToWhatTheWalletAndThePotLimitAllow)
{
    TRO_TableTypeVo table;
    table.minJoinAmount = "100";
    table.potLimit = "1000";
    // The wallet loses its fraction, 1234.99 to 1234. The pot limit of 1000 less the 200 passed in
    // leaves 800, which is below the wallet and so becomes the maximum.
    const BuyInRange rich = BuyInRangeOf("1234.99", "200", table);
    EXPECT_EQ(std::tuple(rich.wallet, rich.minimum, rich.maximum), std::tuple(1234.0, 100.0, 800.0));
    // Here the wallet is the tighter bound: 350.5 counts as 350, well under the pot limit.
    const BuyInRange poor = BuyInRangeOf("350.5", "0", table);
    EXPECT_EQ(poor.maximum, 350);
    EXPECT_EQ(poor.AmountFor(350), "350");
    EXPECT_EQ(poor.AmountFor(120.5), "120.5");
    table.minJoinAmount = "100.5";
    // 100.7 counts as 100, which is less than the 100.5 needed, although the full amount would
    // have been enough.
    EXPECT_FALSE(BuyInRangeOf("100.7", "0", table).CanBuy()) << "the wallet counts in whole rupees";
}

} // namespace
} // namespace ostrel::tresko

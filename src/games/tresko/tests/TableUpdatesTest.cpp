/*
 * Feeds the table's update functions with JSON messages of the kind the server sends and checks
 * the table record between them. Both tests begin with the same two-seat round, and later steps
 * build on the amounts, cards and status that earlier ones left, so their order matters. The first
 * test follows a hand from the initial bet to the round's end, with the offered buttons checked on
 * the way. The second covers an all-in, a side show, a rebuy and a player record whose flags
 * contradict each other.
 */
#include "games/tresko/match/rules/TRO_TableRules.h"
#include "games/tresko/match/rules/TRO_TableUpdates.h"
#include "support/Printers.h"

#include <gmock/gmock.h>

namespace ostrel::tresko {
namespace {

template <class T>
T Read(const char* json)
{
    return FromJson<T>(QString::fromUtf8(json));
}

/// A round as the server starts it: the own player is PL2, and both stacks are before the boot.
TRO_JoinTableResponseVo StartedRound()
{
    return Read<TRO_JoinTableResponseVo>(R"({"myPlayerId": "PL2", "gameStatus": "roundStarted",
        "potAmount": "0.00", "chaalAmount": "1.00", "limitAmount": "500.00", "hidden": true,
        "players": [{"playerId": "PL1", "userId": "bot", "amount": "100.00", "active": true},
                    {"playerId": "PL2", "userId": "me", "amount": "50.00", "active": true}]})");
}

TEST(TreskoUpdates, ARoundWritesWhatTheServerHoldsAndTheBarFollows)
{
    TRO_JoinTableResponseVo table = StartedRound();
    // Both active seats pay the chaal amount of 1, so the pot goes from 0 to 2 and the own stack
    // from 50 to 49. Amounts are compared as text: a computed one is written without trailing
    // zeros.
    EXPECT_EQ(ApplyInitialBet(table), 1.f);
    EXPECT_EQ(table.potAmount, "2");
    EXPECT_EQ(table.players[1].amount, "49");
    ApplyDealCards(table, Read<TRO_DealCardsResponseVo>(R"({"firstCard": "KS"})"));
    EXPECT_EQ(table.GetMyPlayer()->firstCard, "KS");

    ApplyTurn(table, Read<TRO_TurnTimeoutResponseVo>(R"({"playerId": "PL2", "playerAmount": "49.00",
        "potAmount": "2.00", "chaalAmount": "1.00", "limitAmount": "498.00", "gameStatus": "playing"})"));
    using enum TRO_BarButton;
    EXPECT_EQ(BarButtons(table), QList({Pack, Chaal, RaisePopup}));
    ApplyOwnCards(table, Read<TRO_SeeCardsResponseVo>(R"({"hiddenCards": ["KD", "4C"], "chaalAfterSeen": true})"));
    // The first card from the deal stays in front of the two hidden ones.
    EXPECT_EQ(table.GetMyPlayer()->GetCards(), std::pair(QStringList{"KS", "KD", "4C"}, true));
    // The last turn message gave a chaal amount of 1.00, and 1 x 2 = 2.
    EXPECT_EQ(table.GetChaalAmount(), 2.f) << "a seen player pays double";

    // PL2 pays the doubled 2.00: the stack falls from 49 to 47 and the pot grows from 2 to 4,
    // while the chaal amount itself stays at 1.00.
    ApplyBet(table, "PL2", "47.00", "2.00", "4.00", "1.00");
    ApplyPack(table, "PL1");
    EXPECT_FALSE(table.players[0].Active());
    ApplyTurn(table, Read<TRO_TurnTimeoutResponseVo>(R"({"playerId": "PL2", "playerAmount": "47.00",
        "potAmount": "4.00", "chaalAmount": "1.00", "limitAmount": "496.00", "gameStatus": "playing"})"));
    EXPECT_TRUE(BarButtons(table).isEmpty()) << "alone in the hand, nothing is offered";

    // PL1 brings three cards, PL2 none, and PL9 has no seat at this table.
    ApplyRoundEnded(table, Read<TRO_RoundEndedResponseVo>(R"({"potAmount": "4.00", "commonCard": "3H",
        "winners": ["PL2"], "winnerUserIds": ["me"], "playersEndInfo": [
        {"playerId": "PL1", "amount": "0.00", "playerAmount": "99.00", "handCards": ["2S", "7D", "9C"]},
        {"playerId": "PL2", "amount": "4.00", "playerAmount": "51.00", "handCards": null},
        {"playerId": "PL9", "amount": "0.00"}]})"));
    EXPECT_EQ(table.gameStatus, "roundEnded");
    EXPECT_EQ(std::tuple(table.commonCard, table.hidden, table.potAmount), std::tuple("3H", false, "0"));
    // 47 before the end plus the 4 won.
    EXPECT_EQ(table.players[1].amount, "51");
    // The first of the three hand cards, 2S, is not among the hidden ones.
    EXPECT_EQ(table.players[0].hiddenCards, QStringList({"7D", "9C"}));
}

TEST(TreskoUpdates, AllInSideShowAndRebuy)
{
    TRO_JoinTableResponseVo table = StartedRound();
    table.gameStatus = "playing";
    ApplyAllIn(table, Read<TRO_AllInResponseVo>(R"({"playerId": "PL1", "amount": "100.00", "playerAmount": "0.00",
        "potAmount": "102.00", "sidepot": "102.00", "chaalAmount": "100.00"})"));
    EXPECT_TRUE(table.players[0].allin);
    EXPECT_FALSE(table.players[0].active);
    // Unlike the computed amounts, this one keeps the text of the message.
    EXPECT_EQ(table.players[0].sidepot, "102.00");
    EXPECT_EQ(table.chaalAmount, "100.00");
    EXPECT_FALSE(ApplyPack(table, "PL7")) << "nobody sits there";

    // Set by hand, as no turn message is applied in this test.
    table.currentTurn = "PL1";
    ApplySideshowStart(table);
    EXPECT_FALSE(EndsSideshow(table, "PL1")) << "the one asked may pack as his answer's end";
    EXPECT_TRUE(EndsSideshow(table, "PL2"));
    ApplySideshowOutcome(table);
    EXPECT_EQ(table.gameStatus, "playing");

    table.players[1].rebuying = true;
    EXPECT_TRUE(table.IsAnyoneRebuying());
    // The amount is the new stack and not an addition: 50 becomes 110, not 160.
    ApplyRebuy(table, Read<TRO_RebuyResponseVo>(R"({"playerId": "PL2", "amount": "110.00"})"));
    EXPECT_EQ(table.players[1].amount, "110");
    EXPECT_FALSE(table.IsAnyoneRebuying());

    TRO_PlayerVo both;
    // A player cannot be both; all-in wins and the pack is dropped.
    both.packed = both.allin = true;
    NormalizePlayer(both);
    EXPECT_FALSE(both.packed);
}

} // namespace
} // namespace ostrel::tresko

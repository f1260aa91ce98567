/*
 * Checks the game's records without a scene: how server messages are read and requests written,
 * what a reconnection replays, and the texts, prizes and standings derived from the records.
 * Messages pass through ReadEvent as JSON, just as text from the socket would, and the resulting
 * records are handed to functions such as ReplayPlanOf and StandingsOf. The tests build their own
 * data and share no state.
 */
#include "core/extensions/MVK_CurrencyExtensions.h"
#include "core/profile/Avatars.h"
#include "core/socket/ReadEvent.h"
#include "games/snakesandladders/model/SNL_IGameModel.h"

#include "support/Printers.h"

#include <gmock/gmock.h>

namespace ostrel::snakesandladders {
namespace {

using testing::ElementsAre;

TEST(SnlProtocol, TellsTheActionsApartByTheirExactNames)
{
    const auto action = [](const QString& name) {
        SNL_NextTurnResVo next;
        next.action = name;
        return next.GetCurrentAction();
    };
    // The comparison minds the case: "PawnKill" differs from "pawnKill" by one letter and gives
    // none. The extra parentheses keep the commas in the braces from splitting the macro's
    // arguments.
    EXPECT_THAT((QList<TurnActions>{action("rollDice"), action("movePawn"), action("pawnKill"), action("PawnKill")}),
                ElementsAre(TurnActions::rollDice, TurnActions::movePawn, TurnActions::pawnKill, TurnActions::none));
}

TEST(SnlProtocol, WritesRequestsAsTheServerReadsThem)
{
    SNL_MovePawnReqVo move;
    move.tableId = "T1";
    move.pawnId = "PW2-3";
    // Compared as text, so the order of the fields and the lack of spaces count too.
    EXPECT_EQ(move.ToJson(), R"({"tableId":"T1","pawnId":"PW2-3"})");
    EXPECT_EQ(SNL_JoinTableReqVo("snl-2-5").ToJson(), R"({"tableTypeId":"snl-2-5"})");
}

TEST(SnlProtocol, ReplaysWhatAReconnectionCarriesAndKnowsTheOwnIdFromIt)
{
    const auto answer = ReadEvent<SNL_ReconnectGameResVo>(MVK_SocketVo("SnakesAndLadders", R"({
        "isReconnected": true, "status": "gameEnd",
        "tableType": {"tableTypeId": "snl-4-10", "amount": "10", "maxPlayer": 4, "winnings": ["18", "27", "36"]},
        "joinTableRes": {"myPlayerId": "PL3", "players": [{"playerId": "PL3", "playerInfo": {"name": "Asha"}}]},
        "setOngoingBoard": {"setBoard": [{"playerId": "PL3", "score": "41", "lives": 2,
                                          "pawnPos": [{"pawnId": "PW3-1", "pos": 41}]}]},
        "gameEndedResVo": {"tableId": "T", "players": [{"playerId": "PL3", "totalScore": "41", "isWinner": true}]}})"));
    ASSERT_TRUE(answer);
    // The message carries no startGameRes, so the id has to come from joinTableRes.
    EXPECT_EQ(answer->MyPlayerId(), "PL3") << "a restart has no start record";
    EXPECT_FALSE(answer->startGameRes);
    // The stake is not 0 and the table seats four, so the range runs from the first prize to the
    // last.
    EXPECT_EQ(answer->tableType.GetTotalWinAmount(), ToCurrency(18.f) + " - " + ToCurrency(36.f));
    EXPECT_EQ(answer->setOngoingBoard->setBoard[0].pawnPos[0].pos, 41);
    // A field that is left out stays empty rather than becoming 0, which could pass for an
    // avatar's number.
    EXPECT_EQ(answer->gameEndedResVo->players[0].avatar, std::nullopt);
}

TEST(SnlProtocol, ReplaysByTheStatusWhatIsThere)
{
    // An unreadable message makes value() throw, which fails the test instead of comparing a
    // default plan.
    const auto plan = [](const char* json) {
        return ReplayPlanOf(ReadEvent<SNL_ReconnectGameResVo>(MVK_SocketVo("SnakesAndLadders", json)).value());
    };
    // Empty objects are enough: a part counts as there once its key is sent.
    const char* everything = R"("joinTableRes": {}, "startGameRes": {}, "setOngoingBoard": {}, "nextTurnRes": {},
                                "gameEndedResVo": {})";
    const auto with = [&](const char* status) {
        return plan(QString(R"({"status": "%1", %2})").arg(status, everything).toUtf8());
    };
    // In the plan the first flag is for joinTableRes, the second for startGameRes and the last for
    // gameEndedResVo; the two between them are for the board and the turn. With the parts all
    // present, the status alone decides.
    EXPECT_EQ(with("waiting"), (SNL_ReplayPlan{true, false, false, false, false}));
    EXPECT_EQ(with("started"), (SNL_ReplayPlan{true, true, false, false, false}));
    EXPECT_EQ(with("ongoing"), (SNL_ReplayPlan{true, true, true, true, false}));
    EXPECT_EQ(with("gameEnd"), (SNL_ReplayPlan{true, false, false, false, true}));
    // A status that is none of the four above replays the join and nothing more.
    EXPECT_EQ(with("paused"), (SNL_ReplayPlan{true, false, false, false, false}));
    // The status would allow four parts, but startGameRes is the one that was sent, so its flag
    // alone is set.
    EXPECT_EQ(plan(R"({"status": "ongoing", "startGameRes": {}})"), (SNL_ReplayPlan{false, true, false, false, false}))
        << "shows the board and scores but no turn";
}

TEST(SnlLobby, ShowsOnePrizeForAFreeOrTwoPlayerTableAndARangeOtherwise)
{
    const auto table = [](const char* amount, int maxPlayer, QStringList winnings) {
        return SNL_TableTypeVo{"t", amount, maxPlayer, winnings, 0};
    };
    EXPECT_EQ(table("0", 4, {"2"}).GetTotalWinAmount(), ToCurrency(2.f));
    EXPECT_EQ(table("5", 2, {"9"}).GetTotalWinAmount(), ToCurrency(9.f));
    // The list starts with the prize for two players: 2 gives 18, 3 gives 27 and 4 gives 36. With
    // one entry, as below, there is nothing for 4.
    EXPECT_EQ(table("10", 4, {"18", "27", "36"}).GetWinAmount(3), ToCurrency(27.f));
    EXPECT_EQ(table("10", 4, {"18"}).GetWinAmount(4), "") << "a short list is no prize";
    const auto cell = [&](const char* amount, int maxPlayer) {
        const SNL_TableTypeVo type = table(amount, maxPlayer, {"2"});
        return std::pair(type.HasPrizeRange(), type.NumberOfPlayersText());
    };
    // A range needs both a stake and more than two places; the text for the players depends on the
    // places alone.
    EXPECT_EQ(cell("0", 2), std::pair(false, QString("2")));
    EXPECT_EQ(cell("10", 4), std::pair(true, QString("2 - 4")));
    EXPECT_EQ(cell("0", 4), std::pair(false, QString("2 - 4")));
}

TEST(SnlResult, KeepsAUserNameWholeAndCutsOthers)
{
    const auto name = [](const char* text) { return Players{"PL1", text}.GetName(); };
    // The first two names are both 17 characters long. The one made of "User" and digits stays
    // whole, the other is cut to 12, and a short name is left as it is.
    EXPECT_THAT((QStringList{name("User1234567890123"), name("Venkataraghavan S"), name("Asha")}),
                ElementsAre("User1234567890123", "Venkataragha", "Asha"));
}

TEST(SnlResult, RanksAsSentAndFindsTheOwnRowOrNone)
{
    const auto result = ReadEvent<SNL_GameEndedResVo>(MVK_SocketVo("SnakesAndLadders", R"({"tableId": "T", "players": [
        {"playerId": "PL3", "name": "Venkataraghavan S", "totalScore": "180", "winAmount": "18", "isWinner": true},
        {"playerId": "PL1", "name": "User845102", "totalScore": "95", "winAmount": "0", "avatar": 4}]})"))
                            .value();
    const auto standings = StandingsOf(result);
    ASSERT_EQ(standings.size(), 2);
    // The standings carry the shortened name, not the one that was sent.
    EXPECT_EQ(std::pair(standings[0].name, standings[0].score),
              std::pair(QString("Venkataragha"), std::optional<QString>("180")));
    EXPECT_EQ(standings[1].avatar, Avatars::Sprite(4));
    // PL1 was sent without isWinner, which reads as a loss. An id that matches no row gives
    // nullopt instead, so the two cases can be told apart.
    EXPECT_EQ(OwnResultOf(result, "PL1"), false);
    EXPECT_EQ(OwnResultOf(result, "PL3"), true);
    EXPECT_EQ(OwnResultOf(result, ""), std::nullopt) << "no own id after a restart shows no banner";
}

TEST(SnlModel, FillsTheTileLayoutsOnce)
{
    SNL_GameModel model;
    model.SetPawnPosAndSizeOnSingleTile();
    model.SetPawnPosAndSizeOnSingleTile();
    // Were the second call to add its layouts again, there would be 8.
    ASSERT_EQ(model.PawnPosAndSizes().size(), 4);
    EXPECT_EQ(model.PawnPosAndSizes()[2].PawnSize, 55);
}

} // namespace
} // namespace ostrel::snakesandladders

/*
 * Feeds JSON to the config and protocol records and checks what they hold or write back. The
 * config must be initialized after parsing, since that step derives the prizes that its table
 * lookups then return. The protocol tests cover both directions: the exact text of requests, and
 * the defaults that replace absent or unknown fields in responses.
 */
#include "core/socket/ReadEvent.h"
#include "games/ludo/match/config/KDO_ConfigResponseVo.h"
#include "games/ludo/match/protocol/KDO_ChatRecords.h"
#include "games/ludo/match/protocol/KDO_TurnRecords.h"
#include "support/Printers.h"

#include <gmock/gmock.h>

namespace ostrel::ludo {
namespace {

using testing::ElementsAre;

QStringList Ids(const QList<KDO_TableTypeVo>& tables)
{
    QStringList ids;
    for (const KDO_TableTypeVo& table : tables)
        ids.append(table.tableTypeId);
    return ids;
}

TEST(LudoConfig, DerivesPrizesDropsTablesWithoutOneAndFiltersByMode)
{
    // Only "free", "four" and "two" survive. "short" offers one prize for four players at a fee
    // and "alone" seats a single player, so both are dropped, while "free" may have one prize
    // because it costs nothing. "QUICK" shows that the mode is matched in any case, and the null
    // features must not stop the parsing.
    auto config = FromJson<KDO_ConfigResponseVo>(R"({"features": null, "ludoTables": [
        {"tableTypeId": "free", "tableType": "quick", "amount": "0", "maxPlayer": 4, "winnings": ["40"]},
        {"tableTypeId": "four", "tableType": "QUICK", "amount": "10", "maxPlayer": 4, "winnings": ["18", "27", "36"]},
        {"tableTypeId": "short", "tableType": "quick", "amount": "10", "maxPlayer": 4, "winnings": ["18"]},
        {"tableTypeId": "alone", "tableType": "quick", "amount": "10", "maxPlayer": 1, "winnings": ["18"]},
        {"tableTypeId": "two", "tableType": "furious4", "amount": "10", "maxPlayer": 2, "winnings": ["18"]}]})");
    config.Initialize();

    const auto prizes = [&](const QString& id) {
        const KDO_TableTypeVo table = config.GetTableById(id).value();
        return std::pair(table.minWinAmount, table.maxWinAmount);
    };
    // The lowest prize is 0 where there is a single one, as in "free" and "two"; "four" lists
    // three, so its range runs from 18 to 36.
    EXPECT_EQ(prizes("free"), std::pair(0.f, 40.f));
    EXPECT_EQ(prizes("four"), std::pair(18.f, 36.f));
    EXPECT_EQ(prizes("two"), std::pair(0.f, 18.f));
    EXPECT_THAT(Ids(config.GetTablesByTableType(KDO_TableType::All)), ElementsAre("free", "four", "two"));
    EXPECT_THAT(Ids(config.GetTablesByTableType(KDO_TableType::Quick)), ElementsAre("free", "four"));
    EXPECT_THAT(Ids(config.GetTablesByTableType(KDO_TableType::Furious4)), ElementsAre("two"));
}

TEST(LudoProtocol, WritesRequestsAsTheServerReadsThem)
{
    EXPECT_EQ(KDO_TableIdSpecificVo().ToJson(), R"({"tableId":""})");
    // A null string must be written as an empty one, not as a JSON null.
    EXPECT_EQ(KDO_TableIdSpecificVo(QString()).ToJson(), R"({"tableId":""})");

    KDO_EmojiReqVo emoji;
    emoji.sender = "PL2";
    emoji.emojiIndex = 3;
    emoji.tableId = "t";
    EXPECT_EQ(emoji.ToJson(), R"({"sender":"PL2","emojiIndex":3,"tableId":"t"})");
}

TEST(LudoProtocol, ReadsWhatIsMissingOrUnknownAsItsDefault)
{
    const auto read = [](const QString& json) { return ReadEvent<KDO_TableVo>(MVK_SocketVo("Ludo", json)); };
    EXPECT_EQ(read(R"({"type": "furious4"})")->GetGameMode(), KDO_GameMode::furious4);
    EXPECT_EQ(read(R"({"type": "Classic"})")->GetGameMode(), KDO_GameMode::quick);
    EXPECT_EQ(read("{}")->GetGameMode(), KDO_GameMode::quick);
    // A field of the wrong type, or an empty message, gives no record at all, unlike a missing
    // field.
    EXPECT_FALSE(read(R"({"players": 7})"));
    EXPECT_FALSE(read(""));

    const auto winners = [](const QString& json) { return FromJson<KDO_GameCompletedResVo>(json).GetWinners(); };
    // The single winner counts only while the list is empty; a filled list replaces it, so PL2 is
    // absent from the second result.
    EXPECT_THAT(winners(R"({"winner": "PL2", "winners": []})"), ElementsAre("PL2"));
    EXPECT_THAT(winners(R"({"winner": "PL2", "winners": ["PL1", "PL3"]})"), ElementsAre("PL1", "PL3"));
    EXPECT_THAT(winners(R"({"winner": ""})"), ElementsAre());
}

} // namespace
} // namespace ostrel::ludo

/*
 * Pins down how the module's records are read from and written to JSON, and the rules built on
 * them: refusals, amounts, end times, prize tiers, leaderboard paging, shortened names and history
 * details. Most cases parse a small JSON text and compare the result with exact values. Those that
 * depend on the time set a manual clock, and the leaderboard cases share a fixture that counts the
 * model's signals.
 */
#include "core/socket/ReadEvent.h"
#include "games/megatournament/MT_GameSignals.h"
#include "games/megatournament/game/MT_GameRecords.h"
#include "games/megatournament/history/MT_GameHistoryCellVo.h"
#include "games/megatournament/leaderboard/MT_TournamentLeaderboardModel.h"
#include "games/megatournament/tournament/MT_TimeCalculationUtil.h"
#include "platform/injection/Injector.h"
#include "platform/routines/Clock.h"
#include "platform/text/Format.h"
#include "platform/text/Markup.h"
#include "support/Printers.h"

#include <gmock/gmock.h>

namespace ostrel::megatournament {
namespace {

using testing::ElementsAre;

// Wraps the text in a socket message, so the records go through ReadEvent as a live event would.
// The result is empty when reading fails, and the cases below dereference it unchecked.
template <class T>
std::optional<T> Read(const QString& json)
{
    return ReadEvent<T>(MVK_SocketVo("ZizeDureVuzavorive", json));
}

TEST(MegaTournamentProtocol, WritesRequestsAsTheServerReadsThem)
{
    // A null string must be written as an empty one, not as a JSON null.
    EXPECT_EQ(MT_TableIdSpecificVo(QString()).ToJson(), R"({"tableId":""})");
    EXPECT_EQ(MT_SendReadyCommandVo("t").ToJson(), R"({"tableId":"t"})");
    MT_MovePawnReqVo move;
    move.pawn = "PW1-2";
    move.dice = -1;
    move.tableId = "t";
    // The whole text is compared, so the order of the fields is fixed too, and a die of -1 is
    // written as it stands.
    EXPECT_EQ(move.ToJson(), R"({"pawn":"PW1-2","dice":-1,"tableId":"t"})");
    MT_InitializeTournamentVo entry;
    entry.tournamentId = "M1";
    EXPECT_EQ(entry.ToJson(), R"({"tournamentId":"M1"})");
}

TEST(MegaTournamentProtocol, ReadsWhatIsMissingAsItsDefaultAndFloatsAsTheyAreWritten)
{
    const auto table = Read<MT_TableVo>(R"({"tableId": "t", "homeBonus": 120.1, "pawnPositions": [
        {"pawn": "PW1-1", "position": "B100", "points": "0"}]})");
    // The field is absent from the JSON, so the record's own four ids remain.
    EXPECT_THAT(table->playerIds, ElementsAre("PL1", "PL2", "PL3", "PL4"));
    // The bonus must not show the rounding noise of a binary fraction, such as 120.09999.
    EXPECT_EQ(ToText(table->homeBonus), "120.1");
    EXPECT_EQ(table->pawnPositions.value(0).position, "B100");
    // A list of the server's replaces the defaults: nothing is listed twice.
    EXPECT_THAT(Read<MT_TableVo>(R"({"playerIds": ["PL1"]})")->playerIds, ElementsAre("PL1"));

    const auto next = Read<MT_NextResVo>(R"({"action": "movePawn", "lives": 2})");
    // An optional tells "not sent" from "false", while a missing count is simply 0.
    EXPECT_FALSE(next->canMovePawns.has_value());
    EXPECT_EQ(next->remainingMoves, 0);
    const auto moved = Read<MT_MovePawnResVo>(R"({"score": 120.1, "totalBonus": 75, "movedPawns": [
        {"pawn": "PW1-1", "position": "7", "usedDice": 6, "points": 7}]})");
    // Score and bonus are added: 120.1 + 75 = 195.1.
    EXPECT_DOUBLE_EQ(moved->Total(), 195.1);
    EXPECT_EQ(moved->movedPawns.value(0).usedDice, 6);

    const auto back = Read<MT_TournamentGameReconnectResVo>(R"({"isReconnected": true, "status": "started",
        "dices": [6, 3], "score": "175.5", "tableInfo": {"tableId": "t"}, "tournamentData": {"id": "M1"}})");
    EXPECT_THAT(*back->dices, ElementsAre(6, 3));
    EXPECT_EQ(back->tableInfo->tableId, "t");
    EXPECT_EQ(back->tournamentData->id, "M1");
    // The message carried no result, which has to stay distinct from an empty one.
    EXPECT_FALSE(back->gameResult.has_value());
}

TEST(MegaTournamentProtocol, TellsAFullTournamentAndMaintenanceApart)
{
    // "Full" needs both the code 400 and the wording in its exact case: the second row fails on
    // the code and the third on the capitals. The last shows that maintenance is told without
    // being taken for full.
    const struct {
        const char* json;
        bool isFull;
        bool isMaintenance;
    } cases[] = {
        {R"({"code": 400, "message": "The tournament is full"})", true, false},
        {R"({"code": 500, "message": "The tournament is full"})", false, false},
        {R"({"code": 400, "message": "Tournament FULL"})", false, false},
        {R"({"code": 503, "message": "Under Maintenance till noon"})", false, true},
    };
    for (const auto& [json, isFull, isMaintenance] : cases) {
        const auto refusal = Read<MT_SocketExceptionVo>(json);
        EXPECT_EQ(refusal->IsFull(), isFull) << json;
        EXPECT_EQ(refusal->IsMaintenance(), isMaintenance) << json;
    }
}

TEST(MegaTournamentItem, ReadsAmountsAsDecimalsAndAnUnreadableEndAsPast)
{
    auto item = FromJson<MT_TournamentItem>(R"({"status": "Live", "totalPrizePool": "2500.50", "joinFee": "ten",
        "maxEntriesPerUser": 2, "myEntryCount": 3, "endAt": "soon"})");
    // The status is compared by case, so "Live" does not count as active.
    EXPECT_FALSE(item.isTournamentActive());
    // Two entries allowed less three made gives -1; the result is not held at zero.
    EXPECT_EQ(item.EntriesLeft(), -1);
    EXPECT_DOUBLE_EQ(item.PrizePool(), 2500.5);
    // The half is rounded up: 2,500.5 becomes 2,501.
    EXPECT_EQ(ToText(item.PrizePool(), "N0"), "2,501");
    // An amount that is not a number reads as 0.
    EXPECT_EQ(item.JoinFee(), 0);
    // "soon" is no time, and an end that cannot be read counts as past.
    EXPECT_TRUE(item.HasEnded());

    // With the clock set by hand, the test can stand on the very second of the end.
    Clock clock{Clock::Mode::Manual};
    clock.SetUtcNow(QDateTime::fromString("2025-03-01T10:00:00Z", Qt::ISODate));
    item.endAt = "2025-03-01T10:00:00Z";
    EXPECT_TRUE(item.HasEnded());
    // 15:30 at +05:30 is 10:00 UTC, the same instant as before, so the offset must be taken into
    // account.
    item.endAt = "2025-03-01T15:30:00+05:30";
    EXPECT_TRUE(item.HasEnded());
    // The end itself counts as ended; one second ahead does not.
    item.endAt = "2025-03-01T10:00:01Z";
    EXPECT_FALSE(item.HasEnded());
}

TEST(MegaTournamentCard, CountsDownInDaysHoursOrMinutesAndTiersByPrizePool)
{
    Clock clock{Clock::Mode::Manual};
    const QDateTime now = QDateTime::fromString("2025-03-01T10:00:00Z", Qt::ISODate);
    clock.SetUtcNow(now);
    // Gives the timer's text for an end so many seconds from the fixed now; a negative number puts
    // the end in the past.
    const auto in = [&](qint64 seconds) { return MT_TimeCalculationUtil::SetTimer(ToIsoTime(now.addSecs(seconds))); };
    // Exactly one day already uses the form with days; one second less, two lines on, falls back
    // to hours and minutes.
    EXPECT_EQ(in(86'400), "01d 00h");
    // The 59 seconds left over are dropped, not rounded up.
    EXPECT_EQ(in(3 * 86'400 + 4 * 3600 + 59), "03d 04h");
    EXPECT_EQ(in(86'399), "23h 59m");
    EXPECT_EQ(in(7'200), "02h 00m");
    // Below two hours the minutes run past 59: 7,199 seconds are 119 minutes and 59 seconds.
    EXPECT_EQ(in(7'199), "119m 59s");
    EXPECT_EQ(in(59), "00m 59s");
    EXPECT_EQ(in(0), "00m 00s");
    // A past end is printed in the machine's local time, so only its pattern can be checked, not
    // its hour.
    EXPECT_THAT(in(-1).toStdString(), testing::MatchesRegex("2025-03-0[12] [0-9]{2}:[0-9]{2}"));
    EXPECT_EQ(MT_TimeCalculationUtil::SetTimer("soon"), "");

    const auto tier = [](double pool) {
        return std::pair(MT_PrizeTier::Of(pool).tagKey, MT_PrizeTier::Of(pool).hasLightTitle);
    };
    // Each limit belongs to the tier above it, so 9,999.99 and 10,000 differ. Neither has a tag,
    // and only the light title tells them apart.
    EXPECT_EQ(tier(9'999.99), std::pair(QString(), false));
    EXPECT_EQ(tier(10'000), std::pair(QString(), true));
    EXPECT_EQ(tier(99'999.5), std::pair(QString(), true));
    EXPECT_EQ(tier(100'000), std::pair(QString("MT_TOURNAMENT_CARD_009"), false));
    EXPECT_EQ(tier(10'000'000), std::pair(QString("MT_TOURNAMENT_CARD_008"), false));

    // Blue goes lighter and the others darker, each channel by half its range.
    EXPECT_EQ(MT_PrizeTier::Of(10'000).ShareColour().name(), QColor::fromRgbF(0.5, 70 / 255.0 + 0.5, 1).name());
    // Red and blue, 10 of 255, would fall below zero and are held at 0, while green goes from
    // about 0.82 to 0.32.
    EXPECT_EQ(MT_PrizeTier::Of(100'000).ShareColour().name(), QColor::fromRgbF(0, 210 / 255.0 - 0.5, 0).name());
}

// Runs the leaderboard model against real signals and counts each page it announces. The signals
// are declared first and so destroyed last, after the owner that listens to them and the model.
struct Leaderboard : testing::Test {
    Leaderboard()
    {
        // The model and the test use the same signals object, which is how the model's dispatch
        // reaches the counter.
        injector->Share<MT_GameSignals>(signals);
        model.SetInjector(injector);
        owner.Listen(signals.SetTournamentLeaderboard, [this] { ++pages; });
    }

    void Add(const QString& json) { model.AddToLeaderboard(FromJson<MT_TournamentLeaderboardResponseVo>(json)); }

    QStringList Names() const
    {
        QStringList names;
        for (const MT_TournamentLeaderboardVo& row : model.leaderboardData())
            names.append(row.username);
        return names;
    }

    MT_GameSignals signals;
    Owner owner;
    std::shared_ptr<Injector> injector = std::make_shared<Injector>();
    MT_TournamentLeaderboardModel model;
    int pages = 0;
};

TEST_F(Leaderboard, AFirstPageReplacesTheRowsAndALaterOneIsAppended)
{
    model.Initialise("M1");
    Add(R"({"items": [{"username": "a"}, {"username": "b"}], "meta": {"totalCount": 3, "skip": 0, "count": 50},
        "myPlayer": [{"username": "me", "rank": 7}, {"username": "me", "rank": 9}], "status": "live",
        "totalWinnings": "0"})");
    // Its skip of 2 equals the number of rows already held, so this page continues the list.
    Add(R"({"items": [{"username": "c"}], "meta": {"totalCount": 3, "skip": 2, "count": 50}, "status": "live"})");
    EXPECT_THAT(Names(), ElementsAre("a", "b", "c"));
    // With three rows held, 2 yields the one remaining row, while 5, which is past the end, yields
    // all three.
    EXPECT_EQ(model.GetLeaderboard(2).size(), 1);
    EXPECT_EQ(model.GetLeaderboard(5).size(), 3);
    EXPECT_EQ(model.TotalRecordCount(), 3);
    EXPECT_TRUE(model.isTournamentActive());
    EXPECT_FALSE(model.myPlayerLeaderboardData().has_value()) << "the later page had no rows of the player's";

    // A skip of 0 starts the list over, so "d" replaces all three rows. The status in capitals is
    // not taken as active.
    Add(R"({"items": [{"username": "d"}], "meta": {"totalCount": 1, "skip": 0, "count": 50}, "status": "LIVE",
        "myPlayer": [{"username": "me", "rank": 1}]})");
    EXPECT_THAT(Names(), ElementsAre("d"));
    EXPECT_FALSE(model.isTournamentActive());
    EXPECT_EQ(model.myPlayerLeaderboardData()->rank, 1);

    // Without meta the page is ignored: the rows stay and no signal is sent, so the count is still
    // 3 after four calls.
    Add(R"({"items": [{"username": "e"}]})");
    EXPECT_THAT(Names(), ElementsAre("d"));
    EXPECT_EQ(pages, 3);

    // Opening another tournament empties the rows and the total, but the player's own entries from
    // the latest accepted page remain.
    model.Initialise("M2");
    EXPECT_TRUE(model.leaderboardData().isEmpty());
    EXPECT_EQ(model.TotalRecordCount(), 0);
    EXPECT_EQ(model.myEntriesData().size(), 1);
}

TEST(MegaTournamentLeaderboardRow, CutsANameUnlessTheServerMadeItUp)
{
    // Both names have 15 characters. The one that begins with "User" is kept whole, and the other
    // is cut to its first 12.
    MT_TournamentLeaderboardVo row;
    row.username = "UserABCDEFGHIJK";
    EXPECT_EQ(row.GetName(), "UserABCDEFGHIJK");
    row.username = "Abcdefghijklmno";
    EXPECT_EQ(row.GetName(), "Abcdefghijkl");
}

TEST(MegaTournamentHistory, LinesTheDetailsUpAndEscapesTheServersTexts)
{
    const auto row = FromJson<MT_GameHistoryCellVo>(R"({"tournamentId": "M1", "tournamentName": "<b>Cup</b>",
        "joinFee": "10", "score": "120.5", "entryNo": 2, "winAmount": "0", "endAt": "2024-03-05T14:30:00Z"})");
    EXPECT_EQ(row.endAt, QDateTime::fromString("2024-03-05T14:30:00Z", Qt::ISODate));
    const QString details = row.DetailsText();
    // The name comes from the server, so its tags must arrive escaped and be shown as text, not as
    // markup.
    EXPECT_TRUE(details.startsWith("\tName\t\t\t:\t" + Markup::Escape("<b>Cup</b>") + "\n\tID\t\t\t:\tM1\n"));
    // The longer label takes one tab where the short ones take three, so that the colons line up.
    EXPECT_TRUE(details.contains("\n\tScore\t\t\t:\t120.5\n\tEntry\t\t\t:\t2\n\tWin Amount\t:\t"));
    EXPECT_TRUE(details.endsWith("\n"));
}

} // namespace
} // namespace ostrel::megatournament

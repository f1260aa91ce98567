#include "core/extensions/MVK_StringExtensions.h"
#include "games/tresko/match/rules/TRO_TableUpdates.h"
#include "platform/json/JsonFields.h"
#include "platform/text/Format.h"
#include "support/Paths.h"
#include "support/Printers.h"

#include <QFile>
#include <gmock/gmock.h>

namespace ostrel::tresko {
namespace {

/// What the server holds of a player at a turn's start.
struct HeldPlayer {
    QString playerId;
    QString amount;
    bool seen = false;
    bool packed = false;
    bool allin = false;
    bool active = false;

    void Fields(JsonFields& f)
    {
        f("playerId", playerId)("amount", amount)("seen", seen)("packed", packed)("allin", allin)("active", active);
    }
};

struct HeldTable {
    QString potAmount;
    QString chaalAmount;
    QString limitAmount;
    QString currentTurn;
    QString gameStatus;
    QList<HeldPlayer> players;

    void Fields(JsonFields& f)
    {
        f("potAmount", potAmount)("chaalAmount", chaalAmount)("limitAmount", limitAmount);
        f("currentTurn", currentTurn)("gameStatus", gameStatus)("players", players);
    }
};

/// One event of a game that the sandbox played, with its table where it stands still.
struct GameEvent {
    QString event;
    Json payload;
    std::optional<HeldTable> table;

    void Fields(JsonFields& f) { f("event", event)("payload", payload)("table", table); }
};

std::string Describe(const TRO_JoinTableResponseVo& table)
{
    QStringList seats;
    for (const TRO_PlayerVo& player : table.players)
        seats.append(Format("{0} {1}{2}{3}{4}", player.playerId, player.amount, player.seen ? " seen" : "",
                            player.packed ? " packed" : "", player.allin ? " all in" : ""));
    return Format("pot {0}, chaal {1}, turn {2}: {3}", table.potAmount, table.chaalAmount, table.currentTurn,
                  seats.join(", "))
        .toStdString();
}

// The table on screen is what the server holds after every event, when each is written in as the screen writes it.
TEST(TreskoReplay, AWholeGameLeavesTheTableAsTheServerHoldsItAtEveryTurn)
{
    QFile file(test::SourcePath("src/games/tresko/tests/game.json"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const auto events = FromJson<QList<GameEvent>>(QString::fromUtf8(file.readAll()));
    ASSERT_GE(events.size(), 50);
    TRO_JoinTableResponseVo table;
    int compared = 0;
    for (qsizetype index = 0; index < events.size(); ++index) {
        const GameEvent& each = events[index];
        SCOPED_TRACE(Format("event {0}, {1}", index, each.event).toStdString());
        ApplyTableEvent(table, each.event, MVK_SocketVo::Received("Tresko", each.payload));
        if (!each.table)
            continue;
        ++compared;
        const HeldTable& held = *each.table;
        SCOPED_TRACE(Describe(table));
        EXPECT_EQ(table.gameStatus, held.gameStatus);
        // At a round's end the screen counts the pot away and opens the hands shown, where the server still holds
        // the pot that was won; the next round's table replaces both.
        const bool isTurn = held.gameStatus == u"playing";
        if (isTurn) {
            EXPECT_FLOAT_EQ(ToFloat(table.potAmount), ToFloat(held.potAmount));
            EXPECT_FLOAT_EQ(ToFloat(table.chaalAmount), ToFloat(held.chaalAmount));
            EXPECT_FLOAT_EQ(ToFloat(table.limitAmount), ToFloat(held.limitAmount));
            EXPECT_EQ(table.currentTurn, held.currentTurn);
        }
        ASSERT_EQ(table.players.size(), held.players.size());
        for (qsizetype seat = 0; seat < held.players.size(); ++seat) {
            const TRO_PlayerVo& mine = table.players[seat];
            const HeldPlayer& theirs = held.players[seat];
            EXPECT_EQ(mine.playerId, theirs.playerId);
            EXPECT_FLOAT_EQ(ToFloat(mine.amount), ToFloat(theirs.amount)) << theirs.playerId.toStdString();
            EXPECT_EQ(std::tuple(mine.packed, mine.allin, mine.active),
                      std::tuple(theirs.packed, theirs.allin, theirs.active))
                << theirs.playerId.toStdString();
            if (isTurn) {
                EXPECT_EQ(mine.seen, theirs.seen) << theirs.playerId.toStdString();
            }
        }
    }
    EXPECT_GE(compared, 40);
}

} // namespace
} // namespace ostrel::tresko

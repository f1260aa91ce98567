/*
 * Hands events straight to a gate, without a connection, and looks at what was applied, how often
 * the mismatch was called and what was logged. The fixture registers one kind of event for each
 * `Check`, all read as the same record, so that the cases differ only in the rule and the payload.
 */
#include "games/common/events/TableEventGate.h"

#include "core/logging/MVK_Debug.h"
#include "platform/signals/Owner.h"
#include "support/Printers.h"

#include <gmock/gmock.h>

namespace ostrel::games {
namespace {

using testing::ElementsAre;
using Check = TableEventGate::Check;

struct MoveVo : MVK_SocketVo {
    QString tableId;
    int steps = 0;

    void Fields(JsonFields& f) override { f("tableId", tableId)("steps", steps); }
};

struct TableEventGateTest : testing::Test {
    TableEventGateTest()
    {
        // The record's type comes from the parameter of `OnMove`, while the calls of `On` below
        // have to name it.
        gate.Bind(this, "move", Check::Table, &TableEventGateTest::OnMove);
        for (const auto& [event, check] : {std::pair{"round", Check::TableQuietly}, {"chat", Check::None}})
            gate.On<MoveVo>(event, check,
                            [this, event](const MoveVo& move) { taken.append(Format("{0} {1}", event, move.steps)); });
    }

    void OnMove(const MoveVo& move) { taken.append(Format("move {0}", move.steps)); }

    void Arrive(const QString& event, const QString& json) { gate.HandOver(event, MVK_SocketVo("Game", json)); }

    std::optional<QString> table = "T1";
    int mismatches = 0;
    QStringList taken;
    // `table` is asked anew at each event, so a test can change or reset the current table after
    // the gate is built.
    TableEventGate gate{{.name = "Gate", .table = [this] { return table; }, .mismatch = [this] { ++mismatches; }}};
};

TEST_F(TableEventGateTest, TakesItsOwnTablesAndSaysWhatAnotherTablesDo)
{
    struct Case {
        const char* event;
        const char* json;
        const char* taken;
        int mismatches;
    };
    // The foreign table T2 is refused and answered for "move", only refused for "round" and taken
    // for "chat". In the last case the steps are no number, so the record cannot be read and the
    // event ends before its table is compared: the missing id counts as no mismatch.
    for (const Case& each : {Case{"move", R"({"tableId": "T1", "steps": 3})", "move 3", 0},
                             Case{"move", R"({"tableId": "T2", "steps": 3})", nullptr, 1},
                             Case{"round", R"({"tableId": "T2", "steps": 4})", nullptr, 0},
                             Case{"chat", R"({"tableId": "T2", "steps": 5})", "chat 5", 0},
                             Case{"move", R"({"steps": "many"})", nullptr, 0}}) {
        taken.clear();
        mismatches = 0;
        Arrive(each.event, each.json);
        EXPECT_EQ(taken, each.taken ? QStringList{each.taken} : QStringList()) << each.json;
        EXPECT_EQ(mismatches, each.mismatches) << each.json;
    }
    // The handlers lie in a `QMap`, so the names come sorted by key and not in the order of
    // registration.
    EXPECT_THAT(gate.Events(), ElementsAre("chat", "move", "round"));
}

TEST_F(TableEventGateTest, TakesEveryTableWhileThereIsNone)
{
    table.reset();
    Arrive("move", R"({"tableId": "T2", "steps": 1})");
    // No handler has this name, so the event is logged and dropped, and that is no mismatch
    // either.
    Arrive("nothing", "{}");
    EXPECT_THAT(taken, ElementsAre("move 1"));
    EXPECT_EQ(mismatches, 0);
}

TEST(TableEventGate, LogsAnotherTablesEventInTheWordsOfTheGamesHandler)
{
    std::optional<QString> table = "T1";
    // This game gives no `mismatch`, so the check `Table` does no more here than log and drop.
    TableEventGate gate{{.name = "KDO_GameManagerMediator",
                         .table = [&] { return table; },
                         .handlerOf = [](const QString& event) { return event == "next" ? "OnNext" : "OnMovePawn"; },
                         .namesChangeTable = "next"}};
    for (const char* event : {"next", "movePawnRes"})
        gate.On<MoveVo>(event, Check::Table, [](const MoveVo&) { ADD_FAILURE() << "another table's event taken"; });
    QStringList log;
    Owner owner;
    // Collects the log's lines, which are the only trace that a refused event leaves here.
    owner.Listen(MVK_Debug::Breadcrumb(), [&](const QString& line) { log += line; });

    gate.HandOver("next", MVK_SocketVo("Game", R"({"tableId": "T2"})"));
    gate.HandOver("movePawnRes", MVK_SocketVo("Game", R"({"tableId": "T3"})"));
    // Only "next" is named in `namesChangeTable`, so only its line has the ending; the handler's
    // name in each line comes from `handlerOf`.
    EXPECT_THAT(log,
                ElementsAre("<KDO_GameManagerMediator/OnNext>event received from different gameT2 and current "
                            "table id T1 , call change table",
                            "<KDO_GameManagerMediator/OnMovePawn>event received from different gameT3 and current "
                            "table id T1"));
}

} // namespace
} // namespace ostrel::games

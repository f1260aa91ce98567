#include "e2e/faults/DamagedFlows.h"

#include <iostream>

namespace ostrel::test {
namespace {

/// One spoilt message shows its effect soon, so a round of keys plays and lingers only this long.
constexpr double KeyedPlay = 8;
constexpr double KeyedSeconds = 2;

/// What takes a key's value away or spoils it, each key in turn.
const QStringList KeyHarms{"missing", "null", "wrongType"};

QString Progress(const Flow& flow, int taken)
{
    return taken == flow.steps.size() ? "all the way" : QString("stopped before %1").arg(flow.steps.value(taken));
}

/// Undamaged, each flow goes all the way, or a damaged one that stops early would pass unseen.
using Undamaged = DamagedServerWith<Flow>;

TEST_P(Undamaged, GoesAllTheWayAndBackHome)
{
    const Flow& flow = GetParam();
    Begin(flow);
    EXPECT_EQ(Progress(flow, TakeSteps(flow, flow.seconds, flow.seconds)), "all the way");
    GoHome();
}

INSTANTIATE_TEST_SUITE_P(Flows, Undamaged, testing::ValuesIn(Flows()),
                         [](const auto& info) { return std::string(info.param.name); });

using AtRandom = DamagedServerWith<std::tuple<Flow, int>>;

TEST_P(AtRandom, IsSurvived)
{
    const auto& [flow, seed] = GetParam();
    // The application may hand a damaged value back.
    Tolerate("Sandbox: refused");
    Begin(flow);
    sandbox.Control("damage", {{"seed", seed}, {"chance", 0.9}});
    const int taken = TakeSteps(flow, flow.seconds, flow.seconds);
    const Json damage = StopDamage();
    std::cout << Progress(flow, taken).toStdString() << "; " << damage["harms"].Dump().toStdString() << std::endl;
    EXPECT_FALSE(damage["harms"].Items().isEmpty());

    std::cout << "Home by " << GoHome().join(", ").toStdString() << std::endl;
    // Nothing that was stored meanwhile may spoil the next start, which may take the player back into a match.
    Restart();
    GoHome();
}

INSTANTIATE_TEST_SUITE_P(Flows, AtRandom, testing::Combine(testing::ValuesIn(Flows()), testing::Range(0, SeedCount())),
                         [](const auto& info) {
                             return std::get<0>(info.param).name + std::to_string(std::get<1>(info.param));
                         });

using KeyByKey = DamagedServerWith<std::tuple<Flow, QString>>;

TEST_P(KeyByKey, IsSurvived)
{
    const auto& [flow, harm] = GetParam();
    Tolerate("Sandbox: refused");
    Begin(flow);
    bool isApproached = true;
    // Each harm takes every third key, so that together they spoil each key once; a wider run gives each key all.
    const int stride = IsWiderRun() ? 1 : int(KeyHarms.size());
    const int first = IsWiderRun() ? 0 : int(KeyHarms.indexOf(harm));
    for (const QString& target : flow.keyed) {
        for (int index = first;; index += stride) {
            if (!std::exchange(isApproached, false))
                Again(flow);
            sandbox.Control("damageKey", {{"target", target}, {"index", index}, {"harm", harm}});
            const int taken = TakeSteps(flow, std::min(flow.seconds, KeyedPlay), KeyedSeconds);
            const Json damage = StopDamage();
            if (damage["places"].IsNull()) {
                ADD_FAILURE() << target.toStdString() << " never came; the flow "
                              << Progress(flow, taken).toStdString();
                return;
            }
            const QStringList presses = GoHome();
            std::cout << damage["harms"].Dump().toStdString() << ": " << Progress(flow, taken).toStdString()
                      << "; home by " << presses.join(", ").toStdString() << std::endl;
            if (HasFailure())
                return;
            if (index + stride >= damage["places"].AsInt())
                break;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Flows, KeyByKey,
                         testing::Combine(testing::ValuesIn(KeyedFlows()), testing::ValuesIn(KeyHarms)),
                         [](const auto& info) {
                             return std::get<0>(info.param).name + ("_" + std::get<1>(info.param)).toStdString();
                         });

} // namespace
} // namespace ostrel::test

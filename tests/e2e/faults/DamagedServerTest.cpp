#include "driver/EndToEnd.h"
#include "driver/Pointer.h"

#include <iostream>

namespace ostrel::test {
namespace {

constexpr double SecondsPerPress = 2;

/// A way through the application from the home screen. A new game is one more line.
struct Flow {
    const char* name;
    /// Pressed before the damage begins, so that it cannot bar the way.
    QStringList approach;
    /// Pressed under damage. Without any, it is the start-up that is damaged.
    QStringList presses;
    /// How long the damage goes on after the last press.
    double seconds = 3;
};

void PrintTo(const Flow& flow, std::ostream* out)
{
    *out << flow.name;
}

const QList<Flow> Flows{
    {"StartUp", {}, {}, 15},
    {"Histories", {"walletButton"}, {"transactionHistoryButton", "viewButton[0]"}},
    {"LudoLobby", {}, {"Ludo/gameButton"}},
    {"LudoMatch", {"Ludo/gameButton"}, {"tableButton[1]"}, 60},
    {"LudoTournaments", {"Ludo/gameButton"}, {"modeTabs/KDO_Lobby_004", "viewButton[0]"}},
};

/// OSTREL_DAMAGE_SEEDS=<n> plays each flow with so many seeds.
int SeedCount()
{
    return std::max(4, qEnvironmentVariableIntValue("OSTREL_DAMAGE_SEEDS"));
}

class DamagedServer : public EndToEnd, public testing::WithParamInterface<std::tuple<Flow, int>> {
protected:
    /// The damage may have taken a control away, and then the player gets no further.
    void PressAsFarAsPossible(const QStringList& presses)
    {
        for (const QString& control : presses) {
            if (!IsShown(control) || !IsEnabled(control))
                return;
            ScrollTo(control);
            if (!AimAt(&Find(control), Gesture::Press).obstacle.isEmpty())
                return;
            Press(control);
            Step(SecondsPerPress);
        }
    }
};

TEST_P(DamagedServer, IsSurvived)
{
    const auto& [flow, seed] = GetParam();
    // The application may hand a damaged value back.
    Tolerate("Sandbox: refused");
    RememberSignIn();
    const bool isStartUp = flow.presses.isEmpty();
    if (!isStartUp) {
        StartSignedIn();
        Step(SecondsPerPress);
    }
    for (const QString& control : flow.approach) {
        Press(control);
        Step(SecondsPerPress);
    }

    sandbox.Control("damage", {{"seed", seed}, {"chance", 0.9}});
    if (isStartUp)
        Start();
    PressAsFarAsPossible(flow.presses);
    Step(flow.seconds);
    const Json damage = sandbox.Control("stopDamage");
    std::cout << "Damage: " << damage.Dump().toStdString() << std::endl;
    EXPECT_FALSE(damage.Items().isEmpty());

    // Nothing that was stored meanwhile may spoil the next start, which resumes a match if one is running.
    Restart();
    WaitUntil([this] { return Panels().contains("HomeScreen") || IsShown("myDice"); });
}

INSTANTIATE_TEST_SUITE_P(Flows, DamagedServer,
                         testing::Combine(testing::ValuesIn(Flows), testing::Range(0, SeedCount())),
                         [](const auto& info) {
                             return std::get<0>(info.param).name + std::to_string(std::get<1>(info.param));
                         });

} // namespace
} // namespace ostrel::test

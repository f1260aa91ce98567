/*
 * Checks what the gameplay model keeps: the player's colour, the data of a reconnection and the
 * latest log lines. The tests write raw text into the preferences and read back what the model
 * makes of it.
 */
#include "games/ludo/match/model/KDO_GameplayModel.h"

#include "core/logging/MVK_Debug.h"
#include "games/common/gameplay/tests/GameplayModelFixture.h"
#include "support/Printers.h"

#include <gmock/gmock.h>

namespace ostrel::ludo {
namespace {

using enum KDO_PlayerColors;
using testing::ElementsAre;

struct GameplayModel : games::GameplayModelFixture<KDO_GameplayModel> { };

TEST_F(GameplayModel, TakesTheColourOfTheLobbyOrOfTheTournament)
{
    // The stored text may be a number or a colour's name; "7" is out of range and "x" unreadable,
    // so both give Blue, as an empty entry does.
    for (const auto& [stored, color] : {std::pair{"", Blue}, {"2", Yellow}, {"7", Blue}, {"x", Blue}, {"Red", Red}}) {
        preferences.SetString("NormalLudoGotiColor", stored);
        EXPECT_EQ(model.PlayerColor(), color) << stored;
    }

    model.CurrentTournamentData.emplace().tournamentId = "cup";
    model.SetPlayerColor(Yellow);
    EXPECT_EQ(model.PlayerColor(), Yellow);
    preferences.SetString("cup", R"({"GotiColour": "3"})");
    EXPECT_EQ(model.PlayerColor(), Green);
    // A record that cannot be parsed leaves the last colour read, Green from "3", in place.
    preferences.SetString("cup", "{damaged");
    EXPECT_EQ(model.PlayerColor(), Green);
}

TEST_F(GameplayModel, KeepsAReconnectionOnlyForTheMatchThatItResumes)
{
    EXPECT_FALSE(model.IsPlaying());
    model.SetIsMatching(true);
    model.UpdateGameReconnectVoData({});
    model.SetReconnected(true);
    // True keeps the reconnection and the playing mark but still ends the matching.
    model.Clear(true);
    EXPECT_TRUE(model.gameReconnectResVo());
    EXPECT_EQ(preferences.GetString("IsPlaying"), "True");
    EXPECT_FALSE(model.IsMatching());

    model.Clear(false);
    EXPECT_FALSE(model.gameReconnectResVo());
    EXPECT_FALSE(model.IsReconnected());
    EXPECT_FALSE(model.IsPlaying());
}

TEST_F(GameplayModel, KeepsTheLastThirtyLogLines)
{
    model.PostConstruct();
    for (int line = 1; line <= 40; ++line)
        MVK_Debug::Breadcrumb().Dispatch(QString::number(line));
    const QStringList lines = model.GetConsoleData();
    EXPECT_EQ(lines.size(), 30);
    // Of 40 lines the last thirty are 11 to 40, so "10" is the newest one dropped.
    EXPECT_FALSE(lines.contains("10"));
    EXPECT_TRUE(lines.contains("40"));
}

} // namespace
} // namespace ostrel::ludo

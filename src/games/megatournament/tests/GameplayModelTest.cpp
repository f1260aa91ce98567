/*
 * Checks what the gameplay model keeps and drops when it is cleared, and how it holds rolled dice.
 * The playing marks are also read from the preferences, as they are stored there as text.
 */
#include "games/megatournament/game/model/MT_GameplayModel.h"

#include "games/common/gameplay/tests/GameplayModelFixture.h"

#include <gmock/gmock.h>

namespace ostrel::megatournament {
namespace {

using testing::ElementsAre;

struct GameplayModel : games::GameplayModelFixture<MT_GameplayModel> { };

TEST_F(GameplayModel, KeepsTheReconnectionOnlyForTheResumedGameThatOpens)
{
    model.CurrentTable.emplace().tableId = "t";
    model.UpdateGameReconnectVoData({});
    model.SetReconnected(true);
    model.SetTurn("PL1");
    model.AddRolledDice(6);
    // With a reconnection marked, Clear(true) keeps its data and the playing mark, yet still
    // resets the turn and the dice.
    model.Clear(true);
    EXPECT_TRUE(model.gameReconnectResVo().has_value());
    EXPECT_TRUE(model.IsPlaying());
    EXPECT_EQ(preferences.GetString("IsPlaying"), "True");
    EXPECT_EQ(preferences.GetString("IsMatching"), "False");
    EXPECT_EQ(model.TurnOf(), "");
    EXPECT_THAT(model.GetAllRolledDices(), ElementsAre(-1, -1, -1));

    model.Clear(false);
    EXPECT_FALSE(model.gameReconnectResVo().has_value());
    EXPECT_FALSE(model.IsReconnected());
    EXPECT_FALSE(model.IsPlaying());
    // The game-over screen still names the table.
    EXPECT_EQ(model.TableId(), "t");

    // The data is set again but SetReconnected(true) is not called, so this time Clear(true) drops
    // it.
    model.UpdateGameReconnectVoData({});
    model.Clear(true);
    EXPECT_FALSE(model.gameReconnectResVo().has_value());
}

TEST_F(GameplayModel, AFourthDieStartsTheHeldOnesAgain)
{
    for (const int dice : {6, 6, 6, 2})
        model.AddRolledDice(dice);
    // Three sixes fill the three places. The 2 empties them first and then enters at the end, with
    // -1 for an empty place.
    EXPECT_THAT(model.GetAllRolledDices(), ElementsAre(-1, -1, 2));
    // Only the stored text decides here, and "yes" does not count as playing.
    preferences.SetString("IsPlaying", "yes");
    EXPECT_FALSE(model.IsPlaying());
}

} // namespace
} // namespace ostrel::megatournament

/*
 * Checks the held dice under both rules for a full hand, and how flags are read and written as
 * text. The flag test uses a preference file in a temporary folder.
 */
#include "games/common/gameplay/GameplayModel.h"

#include "platform/storage/DataFolder.h"
#include "platform/storage/PreferenceFile.h"

#include <QTemporaryDir>
#include <gmock/gmock.h>

namespace ostrel::games {
namespace {

using testing::ElementsAre;

// The 5 comes fourth and is dropped, so asking for it gives -1. Spending one 6 of 6, 6, 3 leaves 3
// and 6 behind one gap, which the added 2 then fills.
TEST(GameplayModel, HoldsThreeDiceAndNeverStoresOverOne)
{
    GameplayModel model;
    for (const int dice : {6, 6, 3, 5})
        model.AddRolledDice(dice);
    EXPECT_EQ(model.GetRolledDice(5), -1);
    EXPECT_EQ(model.GetRolledDice(6), 6);
    EXPECT_THAT(model.GetAllRolledDices(), ElementsAre(-1, 3, 6));

    // A kill has earned another roll.
    model.AddRolledDice(2);
    for (const int dice : {6, 3, 2})
        EXPECT_EQ(model.GetRolledDice(dice), dice);
    EXPECT_THAT(model.GetAllRolledDices(), ElementsAre(-1, -1, -1));
}

TEST(GameplayModel, AFourthDieIsDroppedOrStartsAgain)
{
    GameplayModel keeping;
    GameplayModel startingAgain(GameplayModel::FullHand::StartAgain);
    // Both models get the same four rolls. One keeps 6, 6, 6 and loses the 2; the other clears its
    // hand at the 2 and holds that alone.
    for (GameplayModel* model : {&keeping, &startingAgain}) {
        for (const int dice : {6, 6, 6, 2})
            model->AddRolledDice(dice);
    }
    EXPECT_THAT(keeping.GetAllRolledDices(), ElementsAre(6, 6, 6));
    EXPECT_THAT(startingAgain.GetAllRolledDices(), ElementsAre(-1, -1, 2));
}

TEST(GameplayModel, ReadsAFlagInAnyCaseAndWritesItPlain)
{
    QTemporaryDir folder;
    PreferenceFile preferences{DataFolder(folder.path())};
    // Spaces and case do not matter, but only the word counts: "1" and an empty text read as not
    // set.
    for (const auto& [stored, isSet] :
         {std::pair{"True", true}, {" true ", true}, {"TRUE", true}, {"1", false}, {"", false}, {"False", false}}) {
        preferences.SetString("IsPlaying", stored);
        EXPECT_EQ(ReadFlag(preferences, "IsPlaying"), isSet) << stored;
    }
    WriteFlag(preferences, "IsPlaying", true);
    EXPECT_EQ(preferences.GetString("IsPlaying"), "True");
    WriteFlag(preferences, "IsPlaying", false);
    EXPECT_EQ(preferences.GetString("IsPlaying"), "False");
}

} // namespace
} // namespace ostrel::games

/*
 * Pins down how names are cleaned and which word list is in force after each Initialize, using
 * data files stored through the fixture.
 */
#include "services/profanity/MVK_ProfanityService.h"
#include "services/tests/ContentFixture.h"

namespace ostrel::services {

using Profanity = test::ContentFixture;

TEST_F(Profanity, RemovesBadWordsAndLeavesRealNames)
{
    auto& service = Create<MVK_ProfanityService>();
    service.Initialize();

    // Matching ignores case and joins what is left, so "bitchRaBASTARDviBitch" gives "Ravi".
    // "player" holds no bad word, yet its new capital counts as a change.
    const std::pair<QString, QString> changes[] = {
        {"player", "Player"}, {"bitchRaBASTARDviBitch", "Ravi"}, {"Motherfucker", ""}, {"राजचूतिया", "राज"}};
    for (const auto& [name, cleaned] : changes) {
        EXPECT_EQ(service.CheckForProfanity(name).name, cleaned);
        EXPECT_TRUE(service.CheckForProfanity(name).changed);
    }
    for (const char* name : {"", "Harshit Gandhi", "Hassan", "Randip", "Kshitij", "Achutha"})
        EXPECT_FALSE(service.CheckForProfanity(name).changed) << name;
}

TEST_F(Profanity, UsesTheCurrentDownloadBesideTheBuiltInWords)
{
    auto& service = Create<MVK_ProfanityService>();
    StoreDataFile("ox-profanity", R"({"badWords": ["bitch", "", null, "cheat"]})");
    service.Initialize();
    EXPECT_EQ(service.CheckForProfanity("CheatBitchRavi").name, "Ravi");
    EXPECT_TRUE(Logged("Profanity json used is: Downloaded"));

    // The JSON is cut off, so the second Initialize drops the earlier download: "cheat" stays in
    // the name, while the built-in "bitch" still goes.
    StoreDataFile("ox-profanity", R"({"badWords": ["che)");
    service.Initialize();
    EXPECT_EQ(service.CheckForProfanity("CheatBitchRavi").name, "CheatRavi");
    EXPECT_TRUE(Logged("has been altered"));
    EXPECT_TRUE(Logged("Profanity json used is: Local"));
}

} // namespace ostrel::services

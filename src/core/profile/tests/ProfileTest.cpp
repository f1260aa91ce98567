/*
 * Checks the profile records through their public methods and their JSON forms: the currency mode,
 * the shown name, avatars, fees, totals, request bodies and blocked devices. The expected JSON is
 * compared as text, so the order of keys in each `Fields` method matters here.
 */
#include "core/profile/MVK_ProfileResponseVo.h"

#include "core/build/tests/RunningBuild.h"
#include "core/profile/ProfileRequests.h"
#include "core/profile/SignInRecords.h"

#include <QImage>
#include <gmock/gmock.h>

namespace ostrel {
namespace {

using ProfileRecords = test::RunningBuild;

TEST_F(ProfileRecords, OnlyIndiasOwnDialingCodeGivesRupees)
{
    MVK_ProfileResponseVo profile;
    // "591" ends in India's code without being it, so a search for "91" within the text would fail
    // here. An absent code counts as foreign.
    for (const auto& [code, symbol] : {std::pair{"591", "<sprite=0>"}, {"+91", "₹"}, {"", "<sprite=0>"}, {"91", "₹"}}) {
        profile.mobileNumber.dialingCode = code;
        profile.Initialize();
        EXPECT_EQ(MVK_Constants::CURRENCY_SYMBOL(), symbol) << code;
    }
    // The last code in the list was India's, which leaves the flag false, so the check below shows
    // that `Reset` really changes it.
    profile.Reset();
    EXPECT_TRUE(MVK_Constants::IS_GLOBALLY_AVAILABLE);
}

TEST_F(ProfileRecords, PicksTheNameToShow)
{
    const auto shown = [](const char* json) { return FromJson<MVK_ProfileResponseVo>(json).GetName(); };
    // Cut to 12 characters, while the 17 of the generated-looking name in the next case are kept.
    EXPECT_EQ(shown(R"({"name":"Lakshminarayanan Iyer"})"), "Lakshminaray");
    EXPECT_EQ(shown(R"({"name":"User1234567890123"})"), "User1234567890123");
    EXPECT_EQ(shown(R"({"name":"","username":"lucky","userId":"u1"})"), "lucky");
    EXPECT_EQ(shown(R"({"userId":"u1"})"), "u1");
}

TEST_F(ProfileRecords, EveryAvatarHasAPictureAndOtherNumbersGetTheFirst)
{
    // The leading colon turns the path of the sprite's URL into a Qt resource path, which QImage
    // can open.
    for (int avatar = 0; avatar < Avatars::Count; ++avatar)
        EXPECT_FALSE(QImage(':' + Avatars::Sprite(avatar).path()).isNull()) << avatar;
    // No avatar, one below the range and one just past its end.
    for (const std::optional<int> avatar : {std::optional<int>(), {-1}, {Avatars::Count}})
        EXPECT_EQ(Avatars::Sprite(avatar), Avatars::Sprite(0));
}

TEST_F(ProfileRecords, AFeeIsPaidFromMainAndWinToTheHundredth)
{
    // The bonus of 100 would cover every fee below, but counts only in the total: 4.5 + 5.5 make
    // 10, so 10.01 is one hundredth too much.
    const MVK_WalletResponseVo wallet{.main = "4.5", .win = "5.5", .bonus = "100"};
    EXPECT_EQ(wallet.Total(), 110);
    EXPECT_TRUE(wallet.CanJoinTable(10));
    EXPECT_FALSE(wallet.CanJoinTable(10.01));
    EXPECT_EQ(wallet.GetRemainingAmount(10.01), 1);

    // These numbers have no exact binary form. 2.8f is slightly above 2.8, so without the rounding
    // to hundredths the missing amount would be just over 2 and round up to 3.
    const MVK_WalletResponseVo inexact{.main = "0.1", .win = "0.7"};
    EXPECT_TRUE(inexact.CanJoinTable(0.8f));
    EXPECT_EQ(inexact.GetRemainingAmount(2.8f), 2);
}

TEST_F(ProfileRecords, AddsUpTheGames)
{
    // Money may arrive as text or as a number, and a null game keeps its zeros. The matches are 2
    // + 1 + 4, the money 1.5 + 2.
    const auto stats = FromJson<MVK_StatisticsResponseVo>(R"({"ludo":{"earnedMoney":"1.5","winMatches":2},"rummy":null,
        "handCricket":{"earnedMoney":2,"winMatches":1,"lossMatches":4}})");
    EXPECT_EQ(stats.TotalMatches(), 7);
    EXPECT_EQ(stats.EarnedMoney(), 3.5f);
}

TEST_F(ProfileRecords, RequestsHoldOnlyTheirOwnKeys)
{
    MVK_ProfileRequestVo update;
    // Set but empty, and therefore not sent.
    update.name = "";
    EXPECT_EQ(update.ToJson(), "{}");
    update.avatar = 0;
    update.email = "a@b.in";
    // Once the record is present all its keys are written, the unset ones as null.
    update.externalIds.emplace().afId = "x";
    EXPECT_EQ(update.ToJson(),
              R"({"avatar":0,"externalIds":{"googleAdvertisingId":null,"oneSignalId":null,"afId":"x"},)"
              R"("email":"a@b.in"})");

    // The number was never set and is written as null, whereas the build's origin starts as empty
    // text.
    EXPECT_EQ(MVK_LoginRequestVo().ToJson(),
              R"({"dialingCode":"91","mobileNo":null,"build":{"appVersion":"1.4.0","appCode":"7",)"
              R"("installSource":"","installChannel":"","isPlayStoreBuild":false,"isGlobalBuild":true}})");
    EXPECT_EQ(MVK_ReferralRequestVo("").ToJson(), R"({"isReferred":false,"referralCode":""})");
}

TEST_F(ProfileRecords, ABlockedEntryMatchesByWhatItStates)
{
    const MVK_Device phone{.model = "Phone 7 Plus", .os = "OS 14", .ram = "4096", .graphicsDeviceID = 5};
    // In order: part of a text matches and a wrong memory size is ignored; the graphics id alone
    // is enough; memory alone says nothing; capitals matter; and in the last two, one false
    // statement outweighs a true one.
    const std::pair<const char*, bool> cases[] = {
        {R"({"model":"7 Plus","ram":"1"})", true},
        {R"({"graphicsDeviceID":5})", true},
        {R"({"ram":"4096"})", false},
        {R"({"model":"phone"})", false},
        {R"({"model":"Phone","graphicsDeviceID":6})", false},
        {R"({"os":"14","processor":"arm"})", false},
    };
    for (const auto& [entry, isBlocked] : cases)
        EXPECT_EQ(phone.IsMatching(FromJson<MVK_Device>(entry)), isBlocked) << entry;
    // An empty entry must not block the device on which the test runs.
    EXPECT_FALSE(MVK_Device::Current().IsMatching(FromJson<MVK_Device>("{}")));
}

} // namespace
} // namespace ostrel

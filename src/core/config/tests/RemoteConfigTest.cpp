#include "core/config/MVK_ConfigResponseVo.h"

#include "core/build/tests/RunningBuild.h"

#include <QFile>
#include <QSet>
#include <gmock/gmock.h>

namespace ostrel {
namespace {

using RemoteConfig = test::RunningBuild;

MVK_ConfigResponseVo Applied(const char* json)
{
    auto config = FromJson<MVK_ConfigResponseVo>(json);
    config.Initialize();
    return config;
}

TEST_F(RemoteConfig, ReadsRenamedKeysAndKeepsDefaults)
{
    const auto config =
        Applied(R"({"payments":{"androidPaymentModes":"upi"},"features":null,"limits":{"minDepositLimit":10},
        "support":{"privacy":"https://x.example/{0}/privacy"},"commissions":{"bonusCommission":"0.5"}})");
    EXPECT_TRUE(config.payments.IsUpiPaymentModeEnabled());
    EXPECT_FALSE(config.payments.IsOtherPaymentModesEnabled());
    EXPECT_TRUE(config.features.AllowRestrictedStateUsers());
    EXPECT_EQ(config.limits.minDepositLimit, "10");
    EXPECT_EQ(config.support.Privacy(), "https://x.example/pro/privacy");
    EXPECT_TRUE(config.commissions.IsBonusCommisionEnabled());
    EXPECT_FALSE(config.commissions.IsReferralCommissionEnabled());
    EXPECT_FALSE(FromJson<MVK_ConfigResponseVo>(R"({"isInitialized":true})").isInitialized);
}

TEST_F(RemoteConfig, OffersOrForcesAnUpdate)
{
    struct Case {
        const char* current;
        const char* internal;
        bool isAvailable;
        bool isForced;
    };
    for (const Case& entry : {Case{"1.3.0, 1.4.0,", "", false, false},
                              {"1.4.0, 1.4.1,", "1.4.0", true, false},
                              {"1.4.1", "1.4.0", false, false},
                              {"1.4.1", "1.4.0,1.5.0", true, false},
                              {"11.4.0", "", true, true},
                              {"", "", true, true}}) {
        const MVK_Versions versions{.internalAppVersion = entry.internal, .currentAppVersion = entry.current};
        bool isForced = !entry.isForced;
        EXPECT_EQ(versions.IsUpdateAvailable(isForced), entry.isAvailable) << entry.current << '|' << entry.internal;
        EXPECT_EQ(isForced, entry.isForced) << entry.current << '|' << entry.internal;
    }
}

TEST_F(RemoteConfig, OnlyAWholeCodeCountsAsInternal)
{
    Applied(R"({"versions":{"internalAndroidCode":"17,27"}})");
    EXPECT_TRUE(MVK_Constants::IS_UPDATE_AVAILABLE);
    Applied(R"({"versions":{"internalAndroidCode":"17, 7"}})");
    EXPECT_FALSE(MVK_Constants::IS_UPDATE_AVAILABLE);
    const auto latest = Applied(R"({"versions":{"currentAndroidVersion":"1.3,1.4.0","currentAndroidCode":"6,7,"}})");
    EXPECT_FALSE(MVK_Constants::IS_UPDATE_AVAILABLE);
    EXPECT_EQ(latest.versions.GetLatestVersion(), "1.4.0.7");
}

TEST_F(RemoteConfig, PicksGamesAndBundlesForThisBuild)
{
    const auto config = Applied(R"({"games":[
        {"id":"Ludo","name":"base only","category":"base,android","countries":"in"},
        {"id":"Ludo","name":"ours","category":"PRO,Android","countries":"in,np","featuredCountries":"in",
         "assets":{"bundles":[{"name":"old","tag":"android,pro,1.4.0.6"},{"name":"new","tag":"android,pro,1.4.0.7"}]}},
        {"id":"Rummy","category":"pro,android","countries":"in"},
        {"id":"Tresko","countries":"in"}]})");
    const auto section = [&](const char* country, const char* tag) {
        QStringList ids;
        for (const MVK_Game& game : config.GetGamesByCountryAndCategory(country, tag))
            ids += game.id;
        return ids.join(u',');
    };
    EXPECT_EQ(section("in", "popular"), "Ludo");
    EXPECT_EQ(section("in", "Popular"), "Rummy");
    EXPECT_EQ(section("np", "all"), "Ludo");
    EXPECT_FALSE(config.GetGameByID("Tresko"));
    EXPECT_EQ(config.GetGameByID("ludo").value().assets.GetBundleByPlatform().value().name, "new");
}

TEST_F(RemoteConfig, SaysWhyAGameCannotBeLaunched)
{
    const auto refusal = [](const char* tag) { return MVK_Game{.tag = tag}.LaunchRefusal(); };
    EXPECT_EQ(refusal(nullptr), "");
    EXPECT_EQ(refusal("Coming soon,New,Unavailable"), "");
    EXPECT_EQ(refusal("not available in pro version"), "Currently unavailable, please check after sometime.");
    EXPECT_EQ(refusal("Upcoming; available in PRO version"), "You need the Pro version to play this game.");
    EXPECT_TRUE(refusal("Coming soon,Under Maintenance").contains("maintenance"));
    MVK_Constants::IS_PRO_VERSION = false;
    EXPECT_EQ(refusal("Coming soon,Under Maintenance"), "Coming soon...");
}

TEST_F(RemoteConfig, VariesTheOffsetsOfTables)
{
    const auto offsets = [](int total, const Json& tables) {
        MVK_OnlineUsersCount count;
        ReadJson(
            Json{{"totalUserCountOffset", total}, {"tableUserCountVariance", 1}, {"tableUserCountOffsets", tables}},
            count);
        QSet<int> seen;
        for (int draw = 0; draw < 100; ++draw)
            seen += count.GetTableUserCountOffset("101");
        return seen;
    };
    EXPECT_EQ(offsets(5, {{"101", 250}}), QSet({249, 250}));
    EXPECT_EQ(offsets(5, R"({"101":"250"})"), QSet({249, 250}));
    EXPECT_EQ(offsets(0, {{"101", 250}}), QSet({0}));
    EXPECT_EQ(offsets(5, {{"101", "many"}}), QSet({0}));
    EXPECT_EQ(offsets(5, "{broken"), QSet({0}));
}

TEST_F(RemoteConfig, FillsInKnownCountries)
{
    const auto config = Applied(R"({"countries":[{"name":"india"},{"name":"India"},{"name":"Peru","dialingCode":""},
        {"name":"India","countryCode":"../x","states":["Goa","Assam"]}]})");
    const MVK_Country india = config.GetCountryByDialingCode("91").value();
    EXPECT_EQ(india.states.size(), 31);
    EXPECT_TRUE(QFile::exists(':' + india.GetFlagSprite().path()));
    EXPECT_EQ(config.countries[3].states, QStringList{"Goa"});
    EXPECT_TRUE(config.countries[3].GetFlagSprite().isEmpty());
    EXPECT_EQ(config.GetCountryByDialingCode("").value().mobileNumberLength, "11");
    EXPECT_FALSE(config.GetCountryByDialingCode("+91"));
    EXPECT_FALSE(config.GetCountryByDialingCode({}));
}

} // namespace
} // namespace ostrel

/*
 * Checks the model against a mocked preference store and a build made up in the fixture.
 * PostConstruct has already run when a test body starts, so the tests change the model's public
 * fields and read the derived answers. Header banners are tested here too, since their choice
 * depends on the model's language and profile.
 */
#include "core/model/MVK_AppModel.h"

#include "core/build/tests/RunningBuild.h"
#include "core/preferences/MVK_IPreferencesService.h"
#include "platform/injection/Injector.h"
#include "platform/routines/Clock.h"

#include <QUrlQuery>
#include <gmock/gmock.h>

namespace ostrel {
namespace {

// Default arguments are not part of an overridden signature, so the mocked getters take both
// parameters although the model passes one.
class MockPreferences : public MVK_IPreferencesService {
public:
    MOCK_METHOD(QString, GetString, (const QString&, const QString&), (override));
    MOCK_METHOD(void, SetString, (const QString&, const QString&), (override));
    MOCK_METHOD(int, GetInt, (const QString&, int), (override));
    MOCK_METHOD(void, SetInt, (const QString&, int), (override));
    MOCK_METHOD(bool, HasKey, (const QString&), (override));
    MOCK_METHOD(void, DeleteKey, (const QString&), (override));
};

class AppModel : public test::RunningBuild {
protected:
    AppModel()
    {
        // The stored record and both shared objects must be in place before PostConstruct, which
        // reads them at once.
        ON_CALL(preferences, GetString).WillByDefault(testing::Return(R"({"username":"asha"})"));
        build.applicationVersion = "2.0.0";
        build.bundleVersionCode = 20;
        injector->Share<MVK_BuildConfig>(build);
        injector->Share<MVK_IPreferencesService>(preferences);
        model.SetInjector(injector);
        model.PostConstruct();
    }

    // Joins the names in order, so that one comparison checks both the choice and the sequence.
    QString HeaderBanners() const
    {
        QStringList names;
        for (const MVK_Banner& banner : model.AppConfig.assets.GetHeaderBannersByProfileAndTag(model, "wallet"))
            names += banner.name;
        return names.join(u' ');
    }

    Clock clock{Clock::Mode::Manual};
    MVK_BuildConfig build;
    // NiceMock silences warnings about calls without expectations. An unset GetInt returns 0,
    // which makes the language English.
    testing::NiceMock<MockPreferences> preferences;
    std::shared_ptr<Injector> injector = std::make_shared<Injector>();
    // Declared last and so destroyed first, before the injector and the mock that it uses.
    MVK_AppModel model;
};

TEST_F(AppModel, StartsFromTheBuildAndTheStoredDataInGlobalMode)
{
    EXPECT_EQ(MVK_Constants::APP_VERSION, "2.0.0");
    EXPECT_EQ(MVK_Constants::APP_VERSION_CODE, 20);
    EXPECT_TRUE(MVK_Constants::IS_GLOBALLY_AVAILABLE);
    EXPECT_EQ(model.Profile.username, "asha");
}

TEST_F(AppModel, AStateIsValidByTheListsOfThePlayersCountry)
{
    // The first country only restricts and the second only lists, so the two rules are tested
    // apart.
    model.AppConfig.countries = {{.dialingCode = "91", .restrictedStates = {"Assam"}},
                                 {.dialingCode = "1", .states = {"Goa"}}};
    // The null state falls back on the profile, which has no valid state yet, hence false. Code 44
    // matches no configured country.
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"91", "Bihar", true}, {"91", "Assam", false}, {"91", nullptr, false},
        {"1", "Goa", true},    {"1", "goa", false},    {"44", "Goa", false},
    };
    for (const auto& [code, state, isValid] : cases) {
        model.Profile.mobileNumber.dialingCode = code;
        EXPECT_EQ(model.IsValidState(state), isValid) << code << ' ' << state;
    }
    model.Profile.mobileNumber.dialingCode = "91";
    model.Profile.address.state = "Goa";
    EXPECT_TRUE(model.IsValidState());
    // An empty text is not null, so the profile's Goa does not stand in for it.
    EXPECT_FALSE(model.IsValidState(""));
}

TEST_F(AppModel, LimitsAndFlagsFollowTheEdition)
{
    model.AppConfig.limits.autoTransferLimit = "5000";
    model.AppConfig.freeGames.maxLifetimeWithdrawalLimit = "50";
    model.Profile.isConvertedToPro = true;
    // The test starts in the pro edition, where the profile's conversion flag does not count.
    EXPECT_EQ(model.GetMaxWithdrawalLimit(), "5000");
    EXPECT_FALSE(model.IsConvertedToPro());
    MVK_Constants::IS_PRO_VERSION = false;
    EXPECT_EQ(model.GetMaxWithdrawalLimit(), "50");
    EXPECT_TRUE(model.IsConvertedToPro());
}

TEST_F(AppModel, ANameCannotAddFieldsToTheMailLink)
{
    model.AppConfig.support.email = "help@x.example";
    // Unescaped, the "&" would start a bcc field and the "#" would cut the link short.
    model.Profile.username = "a&bcc=spy@x.example#";
    model.Profile.mobileNumber = {"91", "98765"};
    const QUrlQuery fields{QUrl(model.EmailContent())};
    // The three are to, subject and body.
    EXPECT_EQ(fields.queryItems().size(), 3);
    EXPECT_EQ(fields.queryItemValue("subject", QUrl::FullyDecoded), "Username: a&bcc=spy@x.example#, Mobile: 91 98765");
    EXPECT_TRUE(fields.queryItemValue("body", QUrl::FullyDecoded).startsWith("\n\n\n\n\nDeviceInfo: {\"deviceId\""));
}

TEST_F(AppModel, HeaderBannersFollowTheLanguageAndTheProfile)
{
    QList<MVK_Banner>& banners = model.AppConfig.assets.banners;
    // The capital in "Header" shows that tags match whatever their case.
    for (const QString name : {"plain", "kyc", "expired", "converted", "update", "convertToMain"})
        banners.append(MVK_Banner{.name = name, .tag = "Header,wallet,pro,english," + name});
    // These two miss the first selection by one tag each, the language and the edition.
    banners.append(MVK_Banner{.name = "hindi", .tag = "header,wallet,pro,hindi"});
    banners.append(MVK_Banner{.name = "base", .tag = "header,wallet,base,english"});
    model.AppConfig.commissions.conversionCommission = "2";
    // A win of 0.99 is below the 1 that convertToMain needs, so that banner stays out.
    model.Profile.wallet.win = "0.99";
    EXPECT_EQ(HeaderBanners(), "plain kyc");

    // Turns the conditions round: kyc goes and the other four marked banners come in.
    model.Profile.isKycVerified = model.Profile.isProActive = model.Profile.isConvertedToPro = true;
    model.Profile.wallet.win = "1";
    MVK_Constants::IS_UPDATE_AVAILABLE = true;
    EXPECT_EQ(HeaderBanners(), "plain expired converted update convertToMain");

    // A stored 1 selects Hindi, so the English banners drop out and the hindi one, which has no
    // marker to fail, remains.
    ON_CALL(preferences, GetInt(MVK_Constants::LANGUAGE_KEY, 0)).WillByDefault(testing::Return(1));
    EXPECT_EQ(HeaderBanners(), "hindi");
}

} // namespace
} // namespace ostrel

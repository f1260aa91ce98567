#include "core/auth/MVK_AuthService.h"
#include "core/model/MVK_AppModel.h"
#include "core/preferences/MVK_CryptographyService.h"
#include "core/preferences/MVK_PreferencesService.h"
#include "platform/injection/Injector.h"
#include "platform/routines/Clock.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/PreferenceFile.h"

#include <QProcess>
#include <QTemporaryDir>

namespace ostrel::test {
namespace {

QString Shell(const QString& command, const QByteArray& input = {})
{
    QProcess shell;
    shell.start("sh", {"-c", command});
    shell.write(input);
    shell.closeWriteChannel();
    shell.waitForFinished();
    EXPECT_EQ(shell.exitCode(), 0) << shell.readAllStandardError().toStdString();
    return QString::fromUtf8(shell.readAllStandardOutput()).trimmed();
}

class PreferencesTest : public testing::Test {
protected:
    PreferencesTest()
    {
        config.cryptography = {"sixteen-letters1", "sixteen-letters2", "sixteen-letters3"};
        Restart();
    }
    ~PreferencesTest() override { injector->Clear(); }

    /// Keeps nothing but the data folder.
    void Restart()
    {
        injector->Clear();
        injector = std::make_shared<Injector>();
        injector->Share<MVK_BuildConfig>(config);
        injector->Share(std::make_shared<PreferenceFile>(DataFolder(folder.path())));
        injector->BindSingleton<MVK_ICryptographyService, MVK_CryptographyService>();
        injector->BindSingleton<MVK_IPreferencesService, MVK_PreferencesService>();
        injector->BindSingleton<MVK_IAuthService, MVK_AuthService>();
        injector->BindSingleton<MVK_IAppModel, MVK_AppModel>();
    }

    PreferenceFile& File() { return injector->Get<PreferenceFile>(); }
    MVK_IPreferencesService& Preferences() { return injector->Get<MVK_IPreferencesService>(); }
    MVK_IAuthService& Auth() { return injector->Get<MVK_IAuthService>(); }
    MVK_IAppModel& Model() { return injector->Get<MVK_IAppModel>(); }

    Clock clock{Clock::Mode::Manual};
    QTemporaryDir folder;
    MVK_BuildConfig config;
    std::shared_ptr<Injector> injector = std::make_shared<Injector>();
};

TEST_F(PreferencesTest, TheStoredFormIsWhatOpensslMakes)
{
    const QString key = Shell("openssl kdf -keylen 32 -kdfopt digest:SHA1 -kdfopt pass:sixteen-letters1 "
                              "-kdfopt salt:sixteen-letters2 -kdfopt iter:1000 PBKDF2")
                            .remove(u':');
    const QString encrypt =
        "openssl enc -aes-256-cbc -nopad -a -A -K " + key + " -iv " + QByteArray("sixteen-letters3").toHex();

    const std::pair<QString, int> paddedSizes[] = {
        {"", 0}, {QString(16, u'a'), 16}, {QString(17, u'a'), 32}, {"₹ नमस्ते", 32}};
    for (const auto& [text, size] : paddedSizes) {
        Preferences().SetString("text", text);
        EXPECT_EQ(File().GetString("text", "absent"), Shell(encrypt, text.toUtf8().leftJustified(size, '\0')));
        EXPECT_EQ(Preferences().GetString("text"), text);
    }
}

TEST_F(PreferencesTest, ReadsWhatWasStoredPlainButNeverStoresItSo)
{
    for (const char* plain : {"a.b.c", "abcd", R"({"isSoundOn":false})"}) {
        File().SetString("old", plain);
        EXPECT_EQ(Preferences().GetString("old"), plain);
    }

    config.cryptography.VI_KEY = "short";
    Auth().SetAuthToken("secret");
    EXPECT_FALSE(File().HasKey("ProductionAccessToken"));
    EXPECT_EQ(Auth().GetAuthToken(), "secret");
}

TEST_F(PreferencesTest, TheTokenSurvivesARestartUntilItIsCleared)
{
    Auth().SetAuthToken("a.b.c");
    Restart();
    EXPECT_EQ(Auth().GetAuthToken(), "a.b.c");
    Auth().ClearAuthToken();
    EXPECT_EQ(Auth().GetAuthToken(), "");
    Restart();
    EXPECT_FALSE(File().HasKey("ProductionAccessToken"));
}

TEST_F(PreferencesTest, ATokenIsValidWithMoreThanTwoHoursLeft)
{
    clock.SetUtcNow(QDateTime::fromSecsSinceEpoch(1'000'000'000));
    const auto token = [](const QByteArray& claims) -> QString {
        return "e30." + claims.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals) + ".c2ln";
    };
    const QString good = token(R"({"name":"???>>>","exp":1000007201})");
    const std::pair<QString, bool> cases[] = {
        {good, true},
        {token(R"({"exp":1e300})"), true},
        {token(R"({"exp":1000007200})"), false},
        {token("{}"), false},
        {token("not json"), false},
        {good + ".more", false},
        {"!" + good, false},
        {"nodots", false},
        {"", false},
    };
    for (const auto& [text, isValid] : cases) {
        Auth().SetAuthToken(text);
        EXPECT_EQ(Auth().IsTokenValid(), isValid) << text.toStdString();
    }
}

TEST_F(PreferencesTest, PersistentDataCarriesSettingsAndTheLastPlayerIntoTheNextRun)
{
    Model().PersistentData.musicVolume = 0.3f;
    Model().Profile.username = "asha";
    Model().Profile.mobileNumber.number = "9876543210";
    Model().AppConfig.features.useHttpWebRequest = true;
    Model().PersistentData.Save();

    Restart();
    EXPECT_EQ(Model().PersistentData.musicVolume, 0.3f);
    EXPECT_EQ(Model().Profile.username, "asha");
    EXPECT_EQ(Model().Profile.mobileNumber.number, "9876543210");
    EXPECT_TRUE(Model().AppConfig.features.useHttpWebRequest);
}

TEST_F(PreferencesTest, PendingDepositsAreSavedAsTheyChange)
{
    Model().PersistentData.AddDepositOrder("a,noon");
    Model().PersistentData.AddDepositOrder("b,noon");
    Restart();
    Model().PersistentData.RemoveDepositOrder("a,noon");
    Restart();
    EXPECT_EQ(Model().PersistentData.DepositOrderIds(), QStringList{"b,noon"});
}

TEST_F(PreferencesTest, AnUnreadableRecordLeavesEveryDefault)
{
    for (const char* stored : {"", "null", "{cut", R"({"isSoundOn":false,"selectedPawnId":[]})"}) {
        Preferences().SetString("PersistentData", stored);
        Restart();
        EXPECT_TRUE(Model().PersistentData.isSoundOn) << stored;
        EXPECT_EQ(Model().Profile.username, MVK_ProfileResponseVo().username) << stored;
    }
}

} // namespace
} // namespace ostrel::test

/*
 * Ends the application abruptly or spoils a stored file, then starts it again and checks what it
 * comes back with. The first test walks one player from login to a match, killing the application
 * on the way and comparing a snapshot from before each kill with one from after the restart. The
 * second lets a normal run fill the data folder, keeps a copy of it, and for each file restores
 * the copy, spoils that file and starts again. Both go through the driver's start, wait and press
 * calls, so each step relies on the screen that the one before it reached.
 */
#include "core/auth/MVK_IAuthService.h"
#include "core/build/MVK_Constants.h"
#include "core/model/MVK_IAppModel.h"
#include "core/preferences/MVK_IPreferencesService.h"
#include "driver/EndToEnd.h"
#include "games/ludo/match/KDO_Constants.h"

#include <QDirIterator>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <filesystem>
#include <random>

namespace ostrel::test {
namespace {

/// What must outlive any end of the application.
struct Kept {
    QString token;
    int language = 0;
    bool isSoundOn = true;
    bool isVibrationOn = true;
    bool isLandscape = false;
    int darkMode = 0;
    QStringList pendingDeposits;

    // Compares every field, so a field added here is checked only once `Now` fills it too; until
    // then both snapshots hold its default.
    bool operator==(const Kept&) const = default;
};

// GoogleTest prints both sides of a failed comparison with this. At most 12 characters of the
// token are shown, so tokens that differ later look alike here.
void PrintTo(const Kept& kept, std::ostream* out)
{
    *out << "token " << (kept.token.isEmpty() ? "none" : kept.token.left(12).toStdString() + "...") << ", language "
         << kept.language << ", sound " << kept.isSoundOn << ", vibration " << kept.isVibrationOn << ", landscape "
         << kept.isLandscape << ", dark " << kept.darkMode << ", pending ["
         << kept.pendingDeposits.join(' ').toStdString() << ']';
}

class Killed : public EndToEnd {
protected:
    // Reads from the running application, so it needs a started one. The values are given by
    // position and must follow the order of the fields in `Kept`.
    Kept Now()
    {
        auto& preferences = Get<MVK_IPreferencesService>();
        const MVK_PersistentData& data = Get<MVK_IAppModel>().PersistentData;
        return {preferences.GetString(MVK_AuthConstants::AUTH_TOKEN),
                preferences.GetInt(MVK_Constants::LANGUAGE_KEY),
                data.isSoundOn,
                data.isVibrationOn,
                data.isLandscape,
                preferences.GetInt(ludo::KDO_PreferenceKeys::DarkMode),
                data.DepositOrderIds()};
    }
    /// Kills it at once, and starts it again to the screen that `isBack` waits for.
    void KillAndRestart(const char* moment, const std::function<bool()>& isBack)
    {
        SCOPED_TRACE(moment);
        // Held by value, so it outlives the application it was read from.
        const Kept before = Now();
        Kill();
        Start();
        WaitUntil(isBack);
        EXPECT_EQ(Now(), before);
    }
    void KillAndRestartAtHome(const char* moment)
    {
        KillAndRestart(moment, [this] { return Panels().contains("HomeScreen"); });
    }
};

// The stages build on each other: each starts from the screen and the stored state that the last
// restart left.
TEST_F(Killed, AtEachMomentItKeepsTheTokenTheSettingsAndThePendingDeposits)
{
    RememberLanguage();
    sandbox.SetProfile({{"referral", Json{{"canBeReferred", false}}}, {"address", Json{{"state", "Maharashtra"}}}});
    sandbox.SetWallet({{"main", 100}});
    sandbox.Control("paymentOutcome", {{"outcome", "pending"}});
    Start();
    WaitForPanel("LoginScreen");
    Type("phoneInput", Sandbox::MobileNumber);
    Press("loginButton");
    WaitForPanel("OtpScreen");
    KillAndRestart("waiting for the password", [this] { return Panels().contains("LoginScreen"); });

    Type("phoneInput", Sandbox::MobileNumber);
    Press("loginButton");
    WaitForPanel("OtpScreen");
    Type("otpInputField", Sandbox::OneTimePassword);
    Press("verifyOtpButton");
    // Waits for the stored token and not for a screen, so the kill comes as soon as there is one
    // to lose.
    WaitUntil([this] { return !Now().token.isEmpty(); });
    KillAndRestartAtHome("signed in");
    // Still one: the restart came home on the kept token, with no second verification.
    EXPECT_EQ(sandbox.Count("/auth/verify"), 1);

    Press("profileButton");
    WaitForPanel("ProfilePopup");
    ScrollTo("helpAndSupportButton");
    Press("soundButton");
    KillAndRestartAtHome("sound off");
    // Needed beside the comparison of snapshots, which would also hold if the press had changed
    // nothing.
    EXPECT_FALSE(Now().isSoundOn);
    Press("profileButton");
    WaitForPanel("ProfilePopup");
    ScrollTo("helpAndSupportButton");
    Press("vibrationButton");
    Press("landscapeButton");
    Press("languageButton/tab1");
    KillAndRestartAtHome("vibration off, landscape and Hindi");
    EXPECT_FALSE(Now().isVibrationOn);
    EXPECT_TRUE(Now().isLandscape);
    EXPECT_EQ(Now().language, 1);

    Press("walletButton");
    WaitForPanel("WalletPopup");
    Press("addCashButton");
    WaitForPanel("DepositPopup");
    Type("amountInputField", "200");
    Press("upiButton");
    WaitUntil([this] { return !Now().pendingDeposits.isEmpty(); });
    KillAndRestartAtHome("a deposit just begun");
    EXPECT_EQ(Now().pendingDeposits.size(), 1);

    // A start writes too.
    const Kept whole = Now();
    // Taken as sixtieths of a second: 1 is about 17 ms into the start, 60 a full second.
    for (const int frames : {1, 2, 5, 20, 60}) {
        SCOPED_TRACE(std::to_string(frames) + " frames into a start");
        Kill();
        Start();
        Step(frames / 60.0);
        Kill();
        Start();
        WaitForPanel("HomeScreen");
        EXPECT_EQ(Now(), whole);
    }

    Press("Ludo/gameButton");
    Press("tableButton[1]");
    WaitFor("myDice", 60);
    Press("settingsButton");
    Press("modeToggle");
    Step(2);
    KillAndRestart("in a match, after dark mode", [this] { return IsShown("myDice"); });
    EXPECT_EQ(Now().darkMode, 1);
}

/// Spoils a file in one way.
struct Damage {
    // Ends up in the test's name, where GoogleTest takes only letters, digits and underscores.
    const char* name;
    std::function<QByteArray(const QByteArray& bytes, std::mt19937& random)> spoil;
};

void PrintTo(const Damage& damage, std::ostream* out)
{
    *out << damage.name;
}

/// Every value of another kind, or JSON where there was none.
QByteArray WrongJson(const QByteArray& bytes)
{
    const QJsonDocument document = QJsonDocument::fromJson(bytes);
    // Arrays and anything that does not parse, an empty file included, end here.
    if (!document.isObject())
        return R"({"items": [1, null, {"name": []}], "version": "x"})";
    QJsonObject wrong;
    // Only the top level is changed, and its keys stay: {"a": "x", "b": {"c": 1}} becomes {"a":
    // 12345, "b": "twelve"}.
    for (const QString& key : document.object().keys())
        wrong.insert(key, document.object().value(key).isString() ? QJsonValue(12345) : QJsonValue("twelve"));
    return QJsonDocument(wrong).toJson();
}

const QList<Damage> Damages{
    {"Empty", [](const QByteArray&, std::mt19937&) { return QByteArray(); }},
    {"Truncated", [](const QByteArray& bytes, std::mt19937&) { return bytes.left(bytes.size() / 2); }},
    {"RandomBytes",
     [](const QByteArray& bytes, std::mt19937& random) {
         // At least 64 bytes, so even an empty file gets noise.
         QByteArray noise(std::max<qsizetype>(64, bytes.size()), '\0');
         std::ranges::generate(noise, [&] { return char(random()); });
         return noise;
     }},
    {"WrongJson", [](const QByteArray& bytes, std::mt19937&) { return WrongJson(bytes); }},
};

class DamagedFile : public EndToEnd, public testing::WithParamInterface<Damage> {
protected:
    /// Every file that a run leaves in the data folder, by its path inside it.
    QStringList Files()
    {
        QStringList files;
        QDirIterator found(DataPath(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (found.hasNext())
            files.append(QDir(DataPath()).relativeFilePath(found.next()));
        // Directory order is not defined; sorted, the same files draw the same noise from the
        // seeded generator in each run.
        files.sort();
        return files;
    }
};

TEST_P(DamagedFile, GivesDefaultsAndNoCrash)
{
    namespace fs = std::filesystem;
    // A run that downloads what there is to cache: texts, banners and a game.
    sandbox.SetWallet({{"main", 100}});
    StartSignedIn();
    Press("Ludo/gameButton");
    WaitForPanel(ludo::KDO_ScreenNames::LOBBY_SCREEN);
    // Ended before the folder is listed and copied, so that nothing writes to it meanwhile.
    Quit();
    const QStringList files = Files();
    // Without these checks the loop below could pass with little or nothing to spoil.
    EXPECT_THAT(files, testing::IsSupersetOf({"preferences.json"}));
    EXPECT_TRUE(std::ranges::any_of(files, [](const QString& file) { return file.startsWith("Bundles/"); }))
        << files.join(", ").toStdString();

    const QTemporaryDir pristine;
    const fs::path whole = pristine.filePath("whole").toStdString();
    fs::copy(DataPath().toStdString(), whole, fs::copy_options::recursive);
    std::mt19937 random(7);
    for (const QString& file : files) {
        SCOPED_TRACE(file.toStdString());
        // Clears what the last round spoilt or wrote, so that one file at a time is damaged.
        fs::remove_all(DataPath().toStdString());
        fs::copy(whole, DataPath().toStdString(), fs::copy_options::recursive);
        QFile target(DataPath(file));
        ASSERT_TRUE(target.open(QIODevice::ReadWrite));
        const QByteArray damaged = GetParam().spoil(target.readAll(), random);
        // Emptied first, or a shorter replacement would leave the old tail: 100 bytes truncated to
        // 50 would still end in the old last 50. For "Empty", writing 0 bytes matches the size 0
        // and passes.
        ASSERT_TRUE(target.resize(0) && target.write(damaged) == damaged.size());
        target.close();

        Start();
        // Spoilt preferences lose the language and the sign-in, so the start is that of a new
        // player; with another file spoilt both are intact, and the way to the lobby must still
        // work.
        if (file == "preferences.json") {
            // A new installation's first question.
            WaitForPanel("LanguagePopup");
        } else {
            WaitForPanel("HomeScreen");
            Press("Ludo/gameButton");
            WaitForPanel(ludo::KDO_ScreenNames::LOBBY_SCREEN);
        }
        Quit();
    }
}

INSTANTIATE_TEST_SUITE_P(Damages, DamagedFile, testing::ValuesIn(Damages),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace ostrel::test

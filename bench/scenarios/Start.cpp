#include "Meters.h"
#include "core/auth/MVK_IAuthService.h"
#include "core/build/MVK_Constants.h"
#include "core/preferences/MVK_IPreferencesService.h"
#include "driver/Installation.h"
#include "driver/Sandbox.h"
#include "support/Paths.h"

#include <QDir>
#include <QProcess>
#include <gtest/gtest.h>

namespace ostrel::bench {
namespace {

constexpr int PatienceMilliseconds = 60'000;
constexpr int TickMilliseconds = 100;
constexpr int StartsPerRound = 5;
/// Five security checks of 0.4 s, a second for the position, and a second before signing in.
constexpr double PrescribedMilliseconds = 5 * 400 + 1000 + 1000;

/// Starts whole programs, on the real clock. Their sandbox is not in lockstep, so it answers at once.
class Starting : public testing::Test {
protected:
    struct Heard {
        double milliseconds;
        QByteArray line;
    };

    void Install(bool isSignedIn, const Json& wallet = {})
    {
        const Json mumbai{{"latitude", 19.076}, {"longitude", 72.8777}};
        const auto config =
            installation.Configure(sandbox.Url(), {{"debugLogs", false}, {"developmentPosition", mumbai}});
        sandbox.SetProfile({{"referral", Json{{"canBeReferred", false}}}, {"address", Json{{"state", "Maharashtra"}}}});
        if (!wallet.IsNull())
            sandbox.SetWallet(wallet);
        installation.EditPreferences(config, [&](MVK_IPreferencesService& preferences) {
            preferences.SetString(MVK_Constants::PERSISTENT_DATA_KEY, Json{{"isLanguageChosen", true}}.Dump());
            if (isSignedIn)
                preferences.SetString(MVK_AuthConstants::AUTH_TOKEN, sandbox.Control("token").AsText());
        });
    }

    QString DataPath(const QString& relative = {}) const { return installation.DataPath(relative); }
    QString ConfigPath() const { return QDir::cleanPath(DataPath("../config.json")); }

    /// The wall time from its start to the first line that holds `text`, in either case. `tick` is called about every
    /// tenth of a second while it waits.
    static Heard RunUntil(const QByteArray& text, const QString& program, const QStringList& arguments,
                          const QString& loggingRules = {}, const std::function<void()>& tick = {})
    {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_LOGGING_RULES", loggingRules);
        environment.insert("QT_FORCE_STDERR_LOGGING", "1");
        process.setProcessEnvironment(environment);
        process.setProcessChannelMode(QProcess::MergedChannels);

        const double start = Milliseconds(CLOCK_MONOTONIC);
        process.start(test::BuildPath("bin/" + program), arguments);
        QByteArray said;
        double heardLast = start;
        while (Milliseconds(CLOCK_MONOTONIC) - heardLast < PatienceMilliseconds) {
            if (!process.canReadLine()) {
                if (!process.waitForReadyRead(TickMilliseconds) && process.state() == QProcess::NotRunning)
                    break;
                if (tick)
                    tick();
                continue;
            }
            const QByteArray line = process.readLine();
            said += line;
            heardLast = Milliseconds(CLOCK_MONOTONIC);
            if (!line.toLower().contains(text.toLower()))
                continue;
            const Heard heard{heardLast - start, line.trimmed()};
            process.kill();
            process.waitForFinished();
            return heard;
        }
        throw std::runtime_error(program.toStdString() + " did not get there. It said: " + said.toStdString());
    }

    /// Qt itself tells of the frame, so the program is the very one that players run. Render loops say it in either
    /// case.
    static double FirstFrame(const QString& program, const QStringList& arguments = {})
    {
        return RunUntil("Frame rendered", program, arguments, "qt.scenegraph.time.renderloop.debug=true").milliseconds;
    }

    /// Bare's first frame and the signed-in program's, in turns, so that the machine's load weighs on both alike.
    void SampleFirstFrames(const std::string& bareName, const std::string& name)
    {
        Install(true);
        for (int start = 0; start < StartsPerRound; ++start) {
            Sample(bareName, FirstFrame("bench_bare"));
            Sample(name, FirstFrame("ostrel", {"--config", ConfigPath(), "--data-dir", DataPath()}));
        }
    }

    /// The probe's first line that holds `heard`, by default the mode's name. The sandbox's clock is kept on the wall
    /// clock's time where its timers matter, as its bots' and its turns'.
    Heard Probe(const QString& mode, const QByteArray& heard = {}, bool isClockKept = false)
    {
        double kept = Milliseconds(CLOCK_MONOTONIC);
        const auto keepTime = [&] {
            const double now = Milliseconds(CLOCK_MONOTONIC);
            sandbox.Control("advance", {{"seconds", (now - std::exchange(kept, now)) / 1000}});
        };
        return RunUntil(heard.isEmpty() ? mode.toUtf8() : heard, "bench_probe", {mode, ConfigPath(), DataPath()}, {},
                        isClockKept ? keepTime : std::function<void()>());
    }

    test::Sandbox sandbox;
    test::Installation installation;
};

TEST_F(Starting, FirstFrame)
{
    SampleFirstFrames("bare_first_frame_ms", "first_frame_ms");
}

TEST_F(Starting, Home)
{
    Install(true);
    Sample("home_overhead_ms", Probe("home").milliseconds - PrescribedMilliseconds);
}

/// What the spare panels cost on the home screen, once built: the heap and the resident memory that letting them go
/// gives back. None is kept in a match (Matches checks it), so this is all they cost.
TEST_F(Starting, HomeSpares)
{
    Install(true);
    const QList<QByteArray> heard = Probe("home-spares", "spares").line.split(' ');
    Sample("home_spares", heard.at(1).toDouble());
    Sample("home_spares_heap_mb", heard.at(2).toDouble());
    Sample("home_spares_rss_mb", heard.at(3).toDouble());
}

TEST_F(Starting, Idle)
{
    Install(false);
    Sample("idle_cpu_percent", Probe("idle").line.split(' ').at(1).toDouble());
}

/// The same, in a real window with the OpenGL scene graph, as players get it: run.js gives these their display.
using Window = Starting;

TEST_F(Window, FirstFrame)
{
    SampleFirstFrames("bare_window_first_frame_ms", "window_first_frame_ms");
}

TEST_F(Window, HomeIdle)
{
    Install(true);
    const QList<QByteArray> heard = Probe("home-idle", "idle").line.split(' ');
    Sample("home_idle_cpu_percent", heard.at(1).toDouble());
    Sample("home_idle_frames_per_second", heard.at(2).toDouble());
}

/// The player's seat begins, with time enough for the whole measurement, and it is checked that the roll still waits.
TEST_F(Window, MatchWait)
{
    Install(true, {{"main", 5000}});
    sandbox.Control("ludoSetup", {{"seat", "PL1"}, {"first", "PL1"}, {"botsAfter", 1}, {"turnSeconds", 90}});
    const QList<QByteArray> heard = Probe("match-wait", "idle", true).line.split(' ');
    const Json table = sandbox.Control("ludoTable");
    ASSERT_EQ(table["turn"].AsText(), "PL1");
    ASSERT_EQ(table["action"].AsText(), "rollDice");
    Sample("match_wait_cpu_percent", heard.at(1).toDouble());
    Sample("match_wait_frames_per_second", heard.at(2).toDouble());
}

} // namespace
} // namespace ostrel::bench

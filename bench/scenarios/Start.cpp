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

    void Install(bool isSignedIn)
    {
        const Json mumbai{{"latitude", 19.076}, {"longitude", 72.8777}};
        const auto config =
            installation.Configure(sandbox.Url(), {{"debugLogs", false}, {"developmentPosition", mumbai}});
        sandbox.SetProfile({{"referral", Json{{"canBeReferred", false}}}, {"address", Json{{"state", "Maharashtra"}}}});
        installation.EditPreferences(config, [&](MVK_IPreferencesService& preferences) {
            preferences.SetString(MVK_Constants::PERSISTENT_DATA_KEY, Json{{"isLanguageChosen", true}}.Dump());
            if (isSignedIn)
                preferences.SetString(MVK_AuthConstants::AUTH_TOKEN, sandbox.Control("token").AsText());
        });
    }

    QString DataPath(const QString& relative = {}) const { return installation.DataPath(relative); }
    QString ConfigPath() const { return QDir::cleanPath(DataPath("../config.json")); }

    /// The wall time from its start to the first line that holds `text`.
    static Heard RunUntil(const QByteArray& text, const QString& program, const QStringList& arguments,
                          const QString& loggingRules = {})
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
        while (process.canReadLine() || process.waitForReadyRead(PatienceMilliseconds)) {
            const QByteArray line = process.canReadLine() ? process.readLine() : QByteArray();
            said += line;
            if (!line.contains(text))
                continue;
            const Heard heard{Milliseconds(CLOCK_MONOTONIC) - start, line.trimmed()};
            process.kill();
            process.waitForFinished();
            return heard;
        }
        throw std::runtime_error(program.toStdString() + " did not get there. It said: " + said.toStdString());
    }

    /// Qt itself tells of the frame, so the program is the very one that players run.
    static double FirstFrame(const QString& program, const QStringList& arguments = {})
    {
        return RunUntil("Frame rendered", program, arguments, "qt.scenegraph.time.renderloop.debug=true").milliseconds;
    }

    Heard Probe(const QByteArray& what) { return RunUntil(what, "bench_probe", {what, ConfigPath(), DataPath()}); }

    test::Sandbox sandbox;
    test::Installation installation;
};

TEST_F(Starting, FirstFrame)
{
    Install(true);
    for (int start = 0; start < StartsPerRound; ++start) {
        Sample("bare_first_frame_ms", FirstFrame("bench_bare"));
        Sample("first_frame_ms", FirstFrame("ostrel", {"--config", ConfigPath(), "--data-dir", DataPath()}));
    }
}

TEST_F(Starting, Home)
{
    Install(true);
    Sample("home_overhead_ms", Probe("home").milliseconds - PrescribedMilliseconds);
}

TEST_F(Starting, Idle)
{
    Install(false);
    Sample("idle_cpu_percent", Probe("idle").line.split(' ').last().toDouble());
}

} // namespace
} // namespace ostrel::bench

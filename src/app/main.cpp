#include "app/Application.h"
#include "platform/device/SingleInstance.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QSocketNotifier>
#include <csignal>
#include <iostream>
#include <sys/signalfd.h>

using namespace ostrel;

namespace {

/// Read before there is a window, so that --help and a bad file need no display.
app::Application::Options ReadCommandLine(int argc, char** argv)
{
    const QCoreApplication console(argc, argv);
    const QCommandLineOption config("config", "Use this build configuration instead of the built-in one.", "FILE");
    const QCommandLineOption dataDir("data-dir", "Keep settings and downloads in this folder.", "DIR");

    QCommandLineParser parser;
    parser.setApplicationDescription("The Ostrel skill-gaming client.");
    parser.addHelpOption();
    parser.addVersionOption();
    if (!OSTREL_PRODUCTION)
        parser.addOption(config);
    parser.addOption(dataDir);
    parser.addPositionalArgument("LINK", "A link to open, such as ostrel://Wallet.", "[LINK]");
    parser.process(console);

    return {.config = MVK_BuildConfig::Load(OSTREL_PRODUCTION ? QString() : parser.value(config)),
            .dataFolder = parser.value(dataDir),
            .launchUrl = parser.positionalArguments().value(0)};
}

/// Turns Ctrl-C and termination into a descriptor to read, so that they end the program like closing its window.
int CatchTermination()
{
    sigset_t caught;
    sigemptyset(&caught);
    sigaddset(&caught, SIGINT);
    sigaddset(&caught, SIGTERM);
    sigprocmask(SIG_BLOCK, &caught, nullptr);
    // Programs that this one starts, a browser say, must not inherit the block.
    pthread_atfork(nullptr, nullptr, [] {
        sigset_t none;
        sigemptyset(&none);
        sigprocmask(SIG_SETMASK, &none, nullptr);
    });
    return signalfd(-1, &caught, SFD_CLOEXEC);
}

int Run(int argc, char** argv)
{
    QCoreApplication::setApplicationName("ostrel");
    QCoreApplication::setApplicationVersion(OSTREL_VERSION);
    const app::Application::Options options = ReadCommandLine(argc, argv);
    const int termination = CatchTermination();

    // The threaded loop would install an animation driver of its own over the frame clock's.
    qputenv("QSG_RENDER_LOOP", "basic");
    // The web view needs this before the first window, though it is loaded much later.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    const QGuiApplication gui(argc, argv);

    const QSocketNotifier terminated(termination, QSocketNotifier::Read);
    QObject::connect(&terminated, &QSocketNotifier::activated, [] { QCoreApplication::exit(); });

    std::optional<app::Application> application;
    SingleInstance instance(DataFolder(options.dataFolder).Path());
    const bool isFirst = instance.Claim([&application](const QString& link) {
        Stage::Get().Window().requestActivate();
        if (!link.isEmpty())
            application->Get<Device>().LinkActivated.Dispatch(link);
    });
    if (!isFirst) {
        if (!instance.HandOver(options.launchUrl))
            throw std::runtime_error("another instance holds the data folder and does not answer");
        return EXIT_SUCCESS;
    }

    application.emplace(options).Start();
    return QGuiApplication::exec();
}

} // namespace

int main(int argc, char** argv)
{
    try {
        return Run(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << "ostrel: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}

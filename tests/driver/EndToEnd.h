#pragma once

#include "driver/Partner.h"
#include "driver/Sandbox.h"
#include "platform/injection/Injector.h"
#include "support/Printers.h"

#include <QPointF>
#include <QStringList>
#include <gmock/gmock.h>
#include <source_location>

class QQuickItem;

namespace ostrel::test {

class FakeDevice;

/// Names something on the screen, in steps that are joined by "/", each inside the one before:
///
///     "closeButton"               a view's reference, a QML id or an objectName
///     "WalletPopup/closeButton"   a panel's name, or a view's class, narrows the search
///     "Common_019"  "Retry"       what shows the text of this key, or exactly this text
///     "digitTexts[2]"             the third: in a list of references, or else from the top left
///     "₹ 10/playButton"           the playButton that is nearest to this text, as in the same row
struct Name {
    Name(const char* text, std::source_location where = std::source_location::current())
        : Name(QString::fromUtf8(text), where)
    {
    }
    Name(QString text, std::source_location where = std::source_location::current())
        : text(std::move(text))
        , where(where)
    {
    }

    QString text;
    /// The line of the test that a failure is reported on.
    std::source_location where;
};

/// The fixture of a test that plays the real application against a sandbox of its own.
///
///     using Wallet = EndToEnd;
///     TEST_F(Wallet, ShowsTheBalance)
///     {
///         sandbox.SetWallet({{"main", 120}});
///         StartSignedIn();
///         Press("walletButton");
///         WaitForPanel("WalletPopup");
///         EXPECT_EQ(Text("mainBalance"), "₹ 120.00");
///     }
///
/// Seconds are those of the clock that the driver steps; it never sleeps. After each action and each frame, all that
/// was sent has arrived. What cannot be done ends the test and says what was on the screen. The test also fails on any
/// Qt or QML warning, logged exception, missing text, and request that the sandbox refused for its shape.
///
/// From the environment: OSTREL_SHOTS=<folder> saves screenshots, also of failures; OSTREL_TEST_LANGUAGE=hi plays in
/// Hindi; OSTREL_TEST_LOG=1 prints the application's log; OSTREL_TEST_SEED=<n> gives the sandbox other dice;
/// OSTREL_TEST_WINDOW=360x640 plays in a window of that size rather than 540 x 960.
class EndToEnd : public testing::Test {
protected:
    /// How long a wait lasts unless it says otherwise.
    static constexpr double Patience = 30;

    EndToEnd();
    ~EndToEnd() override;
    void TearDown() override;

    Sandbox sandbox;
    /// Laid over config/development.json at each start, key by key.
    Json buildConfig = Json::Object();
    /// How many seconds the device's clock is ahead of the server's.
    double clockError = 0;
    /// The machine: where it is (Mumbai), what its player grants and picks, and what was opened or copied there.
    FakeDevice& Machine();
    QString DataPath(const QString& relative = {}) const;

    // The application's life

    /// Starts it on the test's data folder, which at first is that of a new installation.
    void Start(const QString& link = {});
    /// Leaves in the data folder a choice of language, and also a token of the sandbox's player, who is given a state
    /// if there is none and will not be asked for a referral code.
    void RememberLanguage();
    void RememberSignIn();
    /// RememberSignIn, Start, and the wait for the home screen.
    void StartSignedIn();
    bool IsRunning() const;
    /// Ends it as closing the window does, or without the chance to save anything.
    void Quit();
    void Kill();
    void Restart();
    /// Minimises it for so long.
    void Pause(double seconds);
    /// Hands it a link, as a second process would.
    void OpenLink(const QString& link);

    // Another application

    /// Starts a copy of this test in another process, whose application plays as the player of this number, against
    /// the same sandbox and in step with this one. From then on the calls of `sandbox` mean this test's own player,
    /// the usual one unless it names another.
    Partner& StartPartner(const QString& mobileNumber);
    /// In that copy, plays these roles for the test until it ends, and returns true. Elsewhere returns false at once.
    bool ServeAsPartner(const Partner::Roles& roles);

    // What the player does. Each waits a moment for its target to be shown, usable and uncovered, and scrolls to it.

    void Press(const Name& name);
    void Press(QQuickItem* item, std::source_location where = std::source_location::current());
    /// A tap at that point of the window, or at the item's middle, whatever lies there: for a tap on what takes no
    /// press, which `Press` would refuse, as a tap out of turn.
    void TapAt(const QPointF& point);
    void TapAt(const QQuickItem& item);
    /// Replaces what the field holds, key by key.
    void Type(const Name& field, const QString& text);
    void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    /// By design units, with y down as on the screen; or onto something else.
    void Drag(const Name& name, const QPointF& distance);
    void Drag(const Name& name, const Name& onto);
    /// Taken where it is uncovered, as a card that others overlap.
    void Drag(QQuickItem* item, const QPointF& distance, std::source_location where = std::source_location::current());
    void Drag(QQuickItem* item, QQuickItem* onto, std::source_location where = std::source_location::current());
    /// Turns the wheel over it: positive is towards the end.
    void Scroll(const Name& name, int notches);
    /// Brings it into sight, also in a row that its list has yet to make.
    void ScrollTo(const Name& name);

    // Time

    void Step(double seconds = 1.0 / 60);
    /// Until the panel is open and has come to rest.
    void WaitForPanel(const Name& panel, double seconds = Patience);
    /// Until it is shown; a name may be just a text.
    void WaitFor(const Name& name, double seconds = Patience);
    void WaitUntilGone(const Name& name, double seconds = Patience);
    void WaitUntil(const std::function<bool()>& condition, double seconds = Patience,
                   std::source_location where = std::source_location::current());

    // What is on the screen now, under a popup too

    /// Whether any label holds this text, or the text of this key.
    testing::AssertionResult Shows(const QString& text);
    testing::AssertionResult IsShown(const Name& name);
    /// Whether it is shown and would act on a press, were it not covered.
    bool IsEnabled(const Name& name);
    /// Without markup, and its labels joined by line breaks. Of several, it is the first in the topmost panel.
    QString Text(const Name& name);
    /// That of each, from the top left.
    QStringList Texts(const Name& name);
    /// The text of a key in the current language, without markup.
    QString Translated(const QString& key);
    /// The open panels, from the bottom up.
    QStringList Panels();
    /// What a press would reach now: controls, fields and links, in the order of drawing.
    QList<QQuickItem*> Pressable();
    /// Saved as <name>.<en|hi>.png when OSTREL_SHOTS names a folder.
    void Screenshot(const QString& name);

    // Behind the screen

    template <class T = QQuickItem>
    T& Find(const Name& name)
    {
        return static_cast<T&>(FindItem(name, T::staticMetaObject));
    }
    /// A service, model or signal set of the application.
    template <class T>
    T& Get()
    {
        return Services().Get<T>();
    }
    /// The application's log lines since the test began.
    QStringList Log() const;
    /// From the next start on, opens this in place of a template, for a test of what lies beneath the screens.
    void StandIn(const QString& name, const QByteArray& qml = "MVK_PanelView { }");
    /// Lets warnings and faults that hold this text pass, in a test that provokes them.
    void Tolerate(const QString& text);

private:
    struct Parts;

    QQuickItem& FindItem(const Name& name, const QMetaObject& type);
    Injector& Services();

    std::unique_ptr<Parts> parts;
};

} // namespace ostrel::test

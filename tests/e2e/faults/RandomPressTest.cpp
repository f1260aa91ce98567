/*
 * Plays seeded random presses in the app against the sandbox and checks that no press places the
 * same kind of order twice or takes too long, and that the home screen can still be reached
 * afterwards. Each seed signs in, follows one of the beginnings, then repeats a round: disturb the
 * connection, choose a control, press or scroll it, perhaps type, wait, and compare the order
 * counts from before and after. The fixture's helpers share one random source, the state of the
 * current disturbances and a log of presses that is printed when a test fails.
 */
#include "driver/EndToEnd.h"
#include "driver/Finder.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <random>

namespace ostrel::test {
namespace {

constexpr int PressesPerSeed = 120;
/// Real seconds; a press that takes longer has all but hung.
constexpr qint64 SlowestPressMs = 20'000;
constexpr int MostStepsHome = 60;

/// What moves money or takes a seat: one press may make one of each, never two.
const QStringList Orders{"POST /payment/deposit/create-order",
                         "POST /payment/payout/create-order",
                         "POST /payment/payout/convert-to-main",
                         "Ludo joinTable",
                         "POST /ludo/tournament/*",
                         "Jinsor bet",
                         "Jinsor cashoutReq",
                         "ZizeDureVuzavorive playTournamentGame",
                         "Callbreak joinTable",
                         "HandCricket joinTable",
                         "SnakesAndLadders joinTable",
                         "Rummy joinTable",
                         "Tresko joinTable",
                         "Tresko buyInRes"};

/// What a player might type: amounts in and out of bounds, numbers and codes, and hostile text.
const QStringList Typed{"100",
                        "250",
                        "1000.5",
                        "0",
                        "-5",
                        "",
                        Sandbox::MobileNumber,
                        Sandbox::OneTimePassword,
                        "234567890123",
                        "501002345678",
                        "ABCD0123456",
                        "asha@upi",
                        "welcome-12",
                        "<b>bold</b> {0} %s <link=x>",
                        QString(300, u'9'),
                        "नमस्ते 😀"};

/// The controls that lead back, as they are called; and any whose name says that it closes.
const QStringList WayBack{"backButton", "homeButton", "cancelButton", "noButton", "okayButton", "yesButton", "outside"};

bool LeadsBack(const QString& name)
{
    // The listed names must match in full, while "close" may stand anywhere in the name and in any
    // case.
    return WayBack.contains(name) || name.contains("close", Qt::CaseInsensitive);
}

/// Controls that may place an order are pressed more often, or a form would seldom get that far.
const QStringList Ordering{"upiButton",  "netBankingButton", "withdrawButton",  "convertButton",
                           "joinButton", "playButton",       "playAgainButton", "tableButton",
                           "betButton",  "cashoutButton",    "buyButton"};
constexpr int OrderingWeight = 4;

/// Panels that are always there, and hold something only at times.
const QStringList Standing{"NotificationPopup", "BlockerScreen"};

/// Where a seed begins, in turn: what is pressed, or typed after a "=", before the first random press.
const QList<QStringList> Beginnings{
    {},
    {"walletButton"},
    {"walletButton", "WalletPopup/withdrawButton", "upiButton", "enterAmountInputField=100", "upiInputField=asha@upi"},
    {"Ludo/gameButton"},
    {"Ludo/gameButton", "tableButton[1]"},
    {"Jinsor/gameButton"},
    {"ZizeDureVuzavorive/gameButton"},
    {"ZizeDureVuzavorive/gameButton", "viewCardButton[1]", "playButton"},
    {"Callbreak/gameButton"},
    {"Callbreak/gameButton", "tableButton[1]"},
    {"HandCricket/gameButton"},
    {"HandCricket/gameButton", "tableButton[1]"},
    {"Rummy/gameButton"},
    {"Rummy/gameButton", "tableButton[1]"},
    {"Tresko/gameButton"},
    {"Tresko/gameButton", "tableButton[0]"},
    {"SnakesAndLadders/gameButton"},
    {"SnakesAndLadders/gameButton", "tableButton[1]"}};

/// OSTREL_PRESS_SEEDS=<n> plays so many seeds; at least one for each beginning.
int SeedCount()
{
    // An unset or unreadable variable reads as 0, so the 18 beginnings are the floor: 5 still
    // plays 18 seeds, 40 plays 40.
    return std::max(int(Beginnings.size()), qEnvironmentVariableIntValue("OSTREL_PRESS_SEEDS"));
}

QString NameOf(const QQuickItem* item)
{
    // Keeps what stands before the first " of " in the description, so that a control can be
    // looked up in the name lists.
    return Describe(item).section(" of ", 0, 0);
}

class RandomPresses : public EndToEnd, public testing::WithParamInterface<int> {
protected:
    // Every choice draws from this one source, so adding, removing or reordering a draw changes
    // all that a seed does from there on.
    std::mt19937 random{unsigned(GetParam())};
    /// Presses left until the sockets may come back.
    int disconnectedFor = 0;
    // Mirrors what SetDown was last told, so that Disturb and GoHome know whether there is a
    // server to bring back.
    bool isDown = false;
    // Disturbances are logged here too, in brackets. TypeInto and Scroll rewrite the last entry,
    // so the press must be appended before they run.
    QStringList pressed;

    void TearDown() override
    {
        EndToEnd::TearDown();
        if (HasFailure()) {
            // The count is capped at the log's size because QList::last must not be asked for more
            // than the list holds.
            const QStringList last = pressed.last(std::min<qsizetype>(pressed.size(), 30));
            std::cout << "Seed " << GetParam() << ", the last presses: " << last.join("; ").toStdString() << std::endl;
        }
    }

    bool Chance(double share) { return std::uniform_real_distribution<>(0, 1)(random) < share; }
    template <class T>
    const T& Pick(const QList<T>& list)
    {
        // Both ends of the range are included, hence size - 1. The list must not be empty, which
        // callers with a list built from the screen check first.
        return list[std::uniform_int_distribution<qsizetype>(0, list.size() - 1)(random)];
    }

    /// Now and then the connection drops, is kept out, stalls, or an answer is cut short.
    void Disturb()
    {
        // The count goes down once a round. Set to 3, it falls to 2 and 1 in the next two rounds,
        // and the third reconnects.
        if (disconnectedFor > 0 && --disconnectedFor == 0)
            sandbox.Reconnect();
        // An even chance each round keeps the server down for about two rounds on average.
        if (isDown && Chance(0.5))
            sandbox.SetDown(isDown = false);

        // One chain, so a round starts at most one new disturbance, and a later branch is drawn
        // only when those before it did not apply. The checks on disconnectedFor and isDown keep a
        // running outage from being started again.
        if (Chance(0.04)) {
            sandbox.Drop();
            pressed.append("(sockets dropped)");
        } else if (Chance(0.02) && disconnectedFor == 0) {
            sandbox.Disconnect();
            disconnectedFor = 1 + int(random() % 5);
            pressed.append("(sockets kept out)");
        } else if (Chance(0.03)) {
            sandbox.Intercept("*", {.delay = double(1 + random() % 6), .times = 3});
            pressed.append("(three messages late)");
        } else if (Chance(0.02)) {
            sandbox.Intercept("/*", {.cut = true, .times = 1});
            pressed.append("(an answer cut short)");
        } else if (Chance(0.01) && !isDown) {
            sandbox.SetDown(isDown = true);
            pressed.append("(server down)");
        }
    }

    QList<int> OrderCounts()
    {
        // Counts stand in the order of Orders, so two results can be compared index by index.
        QList<int> counts;
        for (const QString& order : Orders)
            counts.append(sandbox.Count(order));
        return counts;
    }

    /// What the press after the pointer does to a field that took the keyboard.
    void TypeInto(QQuickItem* field)
    {
        QQuickWindow* window = field->window();
        const QString text = Pick(Typed);
        // Only the first 20 characters are logged, or the text of 300 nines would swamp the
        // report.
        pressed.last() += " typing \"" + text.left(20) + '"';
        const auto send = [&](Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& characters = {}) {
            for (const auto type : {QEvent::KeyPress, QEvent::KeyRelease}) {
                QKeyEvent event(type, key, modifiers, characters);
                QCoreApplication::sendEvent(window, &event);
            }
        };
        // Selecting everything and deleting it first makes the field receive the picked text
        // alone, not the text added to what was there.
        send(Qt::Key_A, Qt::ControlModifier);
        send(Qt::Key_Backspace, {});
        // Goes by whole code points, so the emoji is sent as one key with both its surrogates
        // rather than as two broken halves.
        for (const char32_t character : text.toUcs4())
            send(Qt::Key_unknown, {}, QString::fromUcs4(&character, 1));
        if (Chance(0.3))
            send(Qt::Key_Return, {});
    }

    /// Turns the wheel over an item, for what lies further down a list.
    void Scroll(QQuickItem* item)
    {
        QQuickWindow* window = item->window();
        const QPointF point = item->mapToScene(item->boundingRect().center());
        // Three notches of 120 make 360; the negative turn, taken 70% of the time, moves towards
        // the end of a list.
        const QPoint turn(0, (Chance(0.7) ? -3 : 3) * QWheelEvent::DefaultDeltasPerStep);
        QWheelEvent event(point, window->mapToGlobal(point), {}, turn, {}, {}, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(window, &event);
        // Replaces the entry for the press, since the control was scrolled over and not pressed.
        pressed.last() = "(scrolled over " + Describe(item) + ')';
    }

    double PickWait()
    {
        // A rare long wait lets slow things run out, such as timers and delayed messages; the
        // other waits are short enough to press in the middle of them.
        if (Chance(0.03))
            return 20;
        return Pick(QList<double>{0.05, 0.3, 1, 2, 4});
    }

    /// The panels that hold anything, from the bottom up.
    QStringList OpenPanels()
    {
        QStringList open = Panels();
        // A standing panel without text is left out, or it could lie on top of the list and hide
        // from IsAtHome that the home screen is reached.
        open.removeIf(
            [this](const QString& panel) { return Standing.contains(panel) && Texts(panel).join("").isEmpty(); });
        return open;
    }

    bool IsAtHome()
    {
        // The last panel is the topmost, so a popup over the home screen means not home yet.
        // Visible dice rule it out as well.
        const QStringList open = OpenPanels();
        return !open.isEmpty() && open.last() == "HomeScreen" && !IsShown("myDice");
    }

    /// By what is on the screen alone: the ways back, or signing in again.
    void GoHome()
    {
        sandbox.Restore();
        // The exchange clears the state as it reads it, so each outage is lifted once and nothing
        // is left for a later call.
        if (std::exchange(disconnectedFor, 0) > 0)
            sandbox.Reconnect();
        if (std::exchange(isDown, false))
            sandbox.SetDown(false);
        QStringList way;
        for (int attempt = 0; attempt < MostStepsHome; ++attempt) {
            Step(1);
            if (IsAtHome())
                return;
            // Handled before the login form, because pressing the dialling code below brings up
            // this choice.
            if (IsShown("India (91)")) {
                Press("India (91)");
                continue;
            }
            // In three of ten tries the form is passed over for a way back, so a sign-in that gets
            // nowhere cannot use up all the attempts.
            if (IsShown("LoginScreen/phoneInput") && IsEnabled("phoneInput") && Chance(0.7)) {
                if (!Text("dialingCodeDropdown").contains("91")) {
                    Press("dialingCodeDropdown");
                    continue;
                }
                Type("phoneInput", Sandbox::MobileNumber);
                // The button may stay disabled after typing; the next attempt then looks at the
                // screen afresh.
                if (IsEnabled("loginButton"))
                    Press("loginButton");
                way.append("signing in");
                continue;
            }
            if (IsShown("OtpScreen/otpInputField") && IsEnabled("otpInputField") && Chance(0.7)) {
                Type("otpInputField", Sandbox::OneTimePassword);
                if (IsShown("verifyOtpButton") && IsEnabled("verifyOtpButton"))
                    Press("verifyOtpButton");
                way.append("the password");
                continue;
            }
            QList<QQuickItem*> back = Pressable();
            back.removeIf([](const QQuickItem* item) { return !LeadsBack(NameOf(item)); });
            // Nothing leads back at this moment; the attempt is spent and the next one steps on
            // before looking again.
            if (back.isEmpty())
                continue;
            // A random choice among the ways back avoids going round in circles between two panels
            // that lead to each other.
            QQuickItem* item = Pick(back);
            way.append(Describe(item));
            Press(item);
        }
        // FAIL returns from GoHome only, so the test still prints its orders afterwards.
        FAIL() << "No way home after " << way.join(", ").toStdString()
               << "\nOpen: " << OpenPanels().join(", ").toStdString();
    }
};

TEST_P(RandomPresses, NeitherBreakNorOrderTwice)
{
    const int seed = GetParam();
    SCOPED_TRACE("seed " + std::to_string(seed) + "; OSTREL_PRESS_SEEDS widens the range");
    sandbox.SetWallet({{"main", 1000}, {"win", 2000}, {"bonus", 50}});
    StartSignedIn();
    // Seeds beyond the list start over with other random presses: seed 20 of 18 beginnings takes
    // index 2, the withdrawal by UPI.
    for (const QString& step : Beginnings[seed % Beginnings.size()]) {
        // A step such as "enterAmountInputField=100" types 100 into that field; one without "=" is
        // a press.
        if (step.contains('='))
            Type(step.section('=', 0, 0), step.section('=', 1));
        else
            Press(step);
        Step(2);
    }

    for (int press = 0; press < PressesPerSeed; ++press) {
        QElapsedTimer timer;
        // Started before the disturbance, so the limit covers the whole round, including the wait
        // at its end.
        timer.start();
        Disturb();
        // No control ends the application on a desktop, so none is left out.
        const QList<QQuickItem*> controls = Pressable();
        // A round without controls still counts towards PressesPerSeed, so a screen that stays
        // empty cannot keep the loop going.
        if (controls.isEmpty()) {
            Step(1);
            continue;
        }
        QList<QQuickItem*> weighted;
        for (QQuickItem* control : controls) {
            // Copies serve as weight: one ordering control beside six others is chosen 4 times in
            // 10 instead of 1 in 7.
            for (int copy = Ordering.contains(NameOf(control)) ? OrderingWeight : 1; copy > 0; --copy)
                weighted.append(control);
        }
        QQuickItem* item = Pick(weighted);
        pressed.append(Describe(item));
        // Taken after the disturbance and right before the press, so that the difference belongs
        // to this round's press and wait.
        const QList<int> before = OrderCounts();
        if (Chance(0.08)) {
            Scroll(item);
        } else {
            // The press may end what it was part of.
            const QPointer<QQuickItem> target = item;
            Press(item);
            const QQuickItem* focused = target && target->window() ? target->window()->activeFocusItem() : nullptr;
            // Types only if the focus lies inside the pressed control and that item has a readOnly
            // property that is false; an item without the property gives an invalid value, which
            // does not compare equal.
            if (focused && target->isAncestorOf(focused) && focused->property("readOnly") == QVariant(false))
                TypeInto(target);
        }
        // The wait comes before the second count, so orders sent a moment after the press are
        // included.
        Step(PickWait());

        const QList<int> after = OrderCounts();
        for (qsizetype order = 0; order < Orders.size(); ++order) {
            // Each kind is judged by itself: going from 3 to 4 passes, from 3 to 5 fails, and two
            // different kinds may each rise by one.
            EXPECT_LE(after[order] - before[order], 1)
                << Orders[order].toStdString() << " after " << pressed.last().toStdString();
        }
        EXPECT_LT(timer.elapsed(), SlowestPressMs) << pressed.last().toStdString();
        // Stopping at the first failure leaves the press at fault at the end of the log that
        // TearDown prints.
        if (HasFailure())
            break;
    }
    GoHome();
    QStringList made;
    for (const QString& order : Orders)
        made.append(QString("%1 %2").arg(sandbox.Count(order)).arg(order));
    std::cout << "Seed " << seed << ", orders made: " << made.join(", ").toStdString() << std::endl;
}

// The end of the range is left out, so 18 seeds are numbered 0 to 17.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomPresses, testing::Range(0, SeedCount()));

} // namespace
} // namespace ostrel::test

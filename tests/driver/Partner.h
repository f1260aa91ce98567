#pragma once

#include "platform/json/Json.h"

#include <QDateTime>
#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace ostrel::test {

class Lockstep;
class Sandbox;

/// A second application, which plays against the test's own as another player, from the same sandbox.
///
/// It runs in a copy of the test's program, started on the same test, whose fixture answers in its SetUp:
///
///     void SetUp() override
///     {
///         if (ServeAsPartner({{"accept", [this](const Json&) { Press("deeplinkButton"); return Json(); }}}))
///             GTEST_SKIP() << "served as a partner";
///     }
///
///     TEST_F(Invitation, LeadsToTheTable)
///     {
///         Partner& guest = StartPartner("9123456789");
///         ...
///         guest.Run("accept");
///
/// The two keep one clock and never act at once: each frame here is a frame there, and while a role runs there, each
/// of its frames is one here. Each settles on the traffic of its own player, so each sees what the other set off
/// before its next frame.
class Partner {
public:
    using Role = std::function<Json(const Json& arguments)>;
    using Roles = std::map<QString, Role>;

    /// A role that does `action` and returns nothing: `{"join", Partner::Doing([this] { Press("join"); })}`.
    static Role Doing(std::function<void()> action);

    /// `frame` steps one frame of this process.
    Partner(Sandbox& sandbox, Lockstep& lockstep, const QString& mobileNumber, std::function<void()> frame);
    ~Partner();

    /// Plays one of its roles there, and returns what that returned. What fails there fails the test.
    Json Run(const QString& role, const Json& arguments = Json::Object());
    /// Ends the copy, and fails the test if the copy failed.
    void End();

    /// For the lockstep: one frame there, at the time that this process has come to.
    void Step(const QDateTime& now);

private:
    struct Copy;

    Json Receive();

    std::unique_ptr<Copy> copy;
    Lockstep& lockstep;
    std::function<void()> frame;
};

/// The copy's end of a partnership. There is one only in a copy that a Partner started.
class HostLink {
public:
    static HostLink* OfThisProcess();
    ~HostLink();

    QString SandboxUrl() const;
    QString MobileNumber() const;

    /// Plays the host's roles and steps its frames until the host ends the copy. `frame` steps one frame here.
    void Serve(const Partner::Roles& roles, Lockstep& lockstep, const std::function<void()>& frame);
    /// The time of this process's next frame: that of the frame that the host steps now, or else of one that it is
    /// asked to step.
    QDateTime NextFrame();
    bool IsStepping() const { return stepping.has_value(); }

private:
    struct Channel;

    HostLink();
    Json Receive(const QString& expected);
    void Reply(Json message);

    std::unique_ptr<Channel> channel;
    std::optional<QDateTime> stepping;
    bool isEnded = false;
};

} // namespace ostrel::test

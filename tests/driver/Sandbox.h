#pragma once

#include "platform/json/Json.h"

#include <memory>

namespace ostrel::test {

/// A request, an answer or an event, as the sandbox saw it.
struct Message {
    QString channel; ///< The method, or the socket connection.
    QString name; ///< The path without "/api", or the event.
    Json body;
    Json query;
    Json headers; ///< Their names are in lower case.
};

/// What to do to the answers or events of a target.
struct Interference {
    /// Refuses the request, with `message`, instead of handling it.
    int status = 0;
    QString message;
    /// Replaces what is sent; a text goes out as it stands.
    std::optional<Json> body;
    /// Is laid over what is sent.
    std::optional<Json> patch;
    double delay = 0;
    /// Keeps it back until `Restore`.
    bool hold = false;
    /// Closes the connection half way through the answer.
    bool cut = false;
    /// Never sends it. A socket request is swallowed.
    bool drop = false;
    /// How often; 0 is until `Restore`.
    int times = 0;
};

/// A sandbox of the test's own, in a child process that ends with the test, however that ends. A partner (Partner.h)
/// uses its host's.
///
/// A target is a path ("/users/me"), a method and a path ("PUT /users/me"), an event ("joinTable") or a connection
/// and an event ("Ludo joinTable"). A final "*" matches any rest.
class Sandbox {
public:
    static inline const QString OneTimePassword = "123456";
    static inline const QString MobileNumber = "9876543210";
    /// The shell's socket connection.
    static inline const QString Shell = "ZidureZizuv";

    Sandbox();
    ~Sandbox();

    QString Url(const QString& path = {});

    /// The mobile number of the player whom the calls here mean; the sandbox's first player while it is empty.
    QString mobileNumber;
    /// Names that player to a control action: `Control("ludoTable", sandbox.Player())`.
    Json Player(Json arguments = Json::Object()) const;

    /// Runs any control action, a flow's own too, and returns its result. See sandbox/README.md.
    Json Control(const QString& action, const Json& arguments = Json::Object());

    /// The profile as the server has it, wallet included.
    Json Profile();
    void SetProfile(const Json& patch);
    /// In rupees: `SetWallet({{"main", 5}, {"win", 0}})`.
    void SetWallet(const Json& balances);
    /// Lays `patch` over the application's configuration, or over that of the game with this id.
    void SetConfig(const Json& patch, const QString& game = "app");

    /// `Intercept("GET /users/me", {.status = 500, .times = 1})`
    void Intercept(const QString& target, const Interference& interference);
    /// Ends the interference with a target, or all of it, and sends what was held.
    void Restore(const QString& target = {});
    void SetDown(bool isDown);
    /// Cuts a socket connection, or all of them; the application comes back by itself.
    void Drop(const QString& connection = {});
    /// The same, and keeps it out until `Reconnect`.
    void Disconnect(const QString& connection = {});
    void Reconnect(const QString& connection = {});
    void Push(const QString& connection, const QString& event, const Json& payload = Json::Object());

    QList<Message> Received(const QString& target);
    int Count(const QString& target) { return int(Received(target).size()); }
    /// The latest that was received; fails the test when there is none.
    Message Last(const QString& target);
    QList<Message> Sent(const QString& target);

private:
    friend class Lockstep;

    /// A call that is not the test's, so nothing needs to settle around it.
    Json Call(const QString& action, const Json& arguments);

    struct Process;
    std::unique_ptr<Process> process;
    /// Runs before and after each of the test's calls.
    std::function<void()> settle;
};

/// For GoogleTest's messages.
void PrintTo(const Message& message, std::ostream* out);

} // namespace ostrel::test

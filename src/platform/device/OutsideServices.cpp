#include "platform/device/OutsideServices.h"

#include "platform/device/CallLog.h"

namespace ostrel {

namespace {

/// Writes calls as "Call(first, second, key=value)".
template <typename Client>
class Logged : public Client {
public:
    Logged(std::shared_ptr<CallLog> log, QString service)
        : log(std::move(log))
        , service(std::move(service))
    {
    }

protected:
    // Arguments keep their order and come first, then the values sorted by key, as a `QVariantMap`
    // iterates that way. Write("Event", {"level"}, {{"b", 2}, {"a", 1}}) gives "Event(level, a=1,
    // b=2)", and a call without either gives "Start()".
    void Write(const QString& call, const QVariantList& arguments = {}, const QVariantMap& values = {})
    {
        QStringList parts;
        for (const QVariant& argument : arguments)
            parts += argument.toString();
        for (const auto& [key, value] : values.asKeyValueRange())
            parts += key + '=' + value.toString();
        log->Write(service, call + '(' + parts.join(", ") + ')');
    }

private:
    std::shared_ptr<CallLog> log;
    QString service;
};

// Adds the one method that the event-taking interfaces share. It is enough by itself for a plain
// `EventClient`, and the base for those with more to implement.
template <typename Client>
class LoggedEvents : public Logged<Client> {
public:
    using Logged<Client>::Logged;
    // The base depends on a template parameter, so `Write` is found only through `this`.
    void SendEvent(const QString& name, const QVariantMap& values) override { this->Write("Event", {name}, values); }
};

class LocalProductAnalytics : public LoggedEvents<ProductAnalyticsClient> {
public:
    using LoggedEvents::LoggedEvents;
    void SetUserId(const QString& id) override { Write("UserId", {id}); }
};

class LocalAttribution : public LoggedEvents<AttributionClient> {
public:
    using LoggedEvents::LoggedEvents;
    void SetSubjectToConsentRules(bool isSubject) override { Write("SubjectToConsentRules", {isSubject}); }
    void SetDebug(bool isOn) override { Write("Debug", {isOn}); }
    // The key stays out of the log, and the listener is not kept, so no conversion data ever
    // reaches it.
    void Initialize(const QString&, std::weak_ptr<ConversionListener>) override { Write("Initialize"); }
    void Start() override { Write("Start"); }
    void SetCustomerUserId(const QString& id) override { Write("UserId", {id}); }
    void Log(const QString& message) override { Write("Log", {message}); }
    QString InstallationId() const override { return {}; }
};

class LocalSocial : public Logged<SocialClient> {
public:
    using Logged::Logged;
    bool IsInitialized() const override { return isInitialized; }
    // The flag is set before the callback runs, so code inside it already sees an initialized
    // client. The callback runs within this call and must not be empty.
    void Initialize(std::function<void()> completed) override
    {
        Write("Initialize");
        isInitialized = true;
        completed();
    }
    void ActivateApp() override { Write("ActivateApp"); }
    // Answers at once that there is no link, and writes nothing to the log.
    void FetchDeferredLink(DeferredLinkCallback fetched) override { fetched({}, {}); }
    void SetAutomaticEvents(bool isOn) override { Write("AutomaticEvents", {isOn}); }
    void SendEvent(const QString& name, std::optional<double> valueToSum) override
    {
        // Without a value the line holds the name alone, which keeps it distinct from a value of
        // 0: "Event(jump)" against "Event(jump, 0)".
        Write("Event", valueToSum ? QVariantList{name, *valueToSum} : QVariantList{name});
    }
    void SendPurchase(double amount, const QString& currency, const QVariantMap& values) override
    {
        Write("Purchase", {amount, currency}, values);
    }

private:
    bool isInitialized = false;
};

class LocalCrashReports : public Logged<CrashReportClient> {
public:
    using Logged::Logged;
    void SetUserId(const QString& id) override { Write("UserId", {id}); }
    void SetCustomKey(const QString& key, const QString& value) override { Write("Key", {key, value}); }
    // The interface allows this call on any thread, and the line is written on that same thread.
    void Log(const QString& message) override { Write("Log", {message.trimmed()}); }
    void RecordException(const QString& message) override { Write("Exception", {message}); }
};

class LocalPush : public Logged<PushClient> {
public:
    using Logged::Logged;
    void Initialize(const QString&) override { Write("Initialize"); }
    void SetVerbose(bool isOn) override { Write("Verbose", {isOn}); }
    void Login(const QString& externalUserId) override { Write("Login", {externalUserId}); }
    void Logout() override { Write("Logout"); }
    // The phone number, like the address in `AddEmail`, is left out of the line, so the log shows
    // only that the call was made.
    void AddSms(const QString&) override { Write("Sms"); }
    void AddEmail(const QString&) override { Write("Email"); }
    void AddTag(const QString& key, const QString& value) override { Write("Tag", {key, value}); }
    void AddTrigger(const QString& key, const QString& value) override { Write("Trigger", {key, value}); }
    QString SubscriptionId() const override { return {}; }
};

} // namespace

OutsideServices OutsideServices::Local(const std::shared_ptr<CallLog>& log)
{
    // `store` is not named here and so stays null; callers must check it before use.
    return {
        .log = log,
        .attribution = std::make_shared<LocalAttribution>(log, "attribution"),
        .usageAnalytics = std::make_shared<LoggedEvents<EventClient>>(log, "usage"),
        .productAnalytics = std::make_shared<LocalProductAnalytics>(log, "product"),
        .social = std::make_shared<LocalSocial>(log, "social"),
        .crashReports = std::make_shared<LocalCrashReports>(log, "crash"),
        .push = std::make_shared<LocalPush>(log, "push"),
    };
}

} // namespace ostrel

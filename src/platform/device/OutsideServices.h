#pragma once

#include <QString>
#include <QVariantMap>
#include <functional>
#include <memory>
#include <optional>

// One interface for the client library of each outside service. All of them call back on the frame thread.

namespace ostrel {

class CallLog;

/// A service that takes named events with values.
class EventClient {
public:
    virtual ~EventClient() = default;
    virtual void SendEvent(const QString& name, const QVariantMap& values) = 0;
};

class ProductAnalyticsClient : public EventClient {
public:
    virtual void SetUserId(const QString& id) = 0;
};

class ConversionListener {
public:
    virtual ~ConversionListener() = default;
    virtual void OnConversionDataSuccess(const QString& json) = 0;
    virtual void OnConversionDataFail(const QString& error) = 0;
    virtual void OnAppOpenAttribution(const QString& json) = 0;
    virtual void OnAppOpenAttributionFailure(const QString& error) = 0;
};

class AttributionClient : public EventClient {
public:
    virtual void SetSubjectToConsentRules(bool isSubject) = 0;
    virtual void SetDebug(bool isOn) = 0;
    virtual void Initialize(const QString& developerKey, std::weak_ptr<ConversionListener> listener) = 0;
    virtual void Start() = 0;
    virtual void SetCustomerUserId(const QString& id) = 0;
    virtual void Log(const QString& message) = 0;
    virtual QString InstallationId() const = 0;
};

class SocialClient {
public:
    using DeferredLinkCallback = std::function<void(const QString& link, const QVariantMap& answer)>;

    virtual ~SocialClient() = default;
    virtual bool IsInitialized() const = 0;
    virtual void Initialize(std::function<void()> completed) = 0;
    virtual void ActivateApp() = 0;
    virtual void FetchDeferredLink(DeferredLinkCallback fetched) = 0;
    virtual void SetAutomaticEvents(bool isOn) = 0;
    virtual void SendEvent(const QString& name, std::optional<double> valueToSum) = 0;
    virtual void SendPurchase(double amount, const QString& currency, const QVariantMap& values) = 0;
};

class CrashReportClient {
public:
    virtual ~CrashReportClient() = default;
    virtual void SetUserId(const QString& id) = 0;
    virtual void SetCustomKey(const QString& key, const QString& value) = 0;
    /// May be called on any thread.
    virtual void Log(const QString& message) = 0;
    virtual void RecordException(const QString& message) = 0;
};

class PushClient {
public:
    virtual ~PushClient() = default;
    virtual void Initialize(const QString& applicationId) = 0;
    virtual void SetVerbose(bool isOn) = 0;
    virtual void Login(const QString& externalUserId) = 0;
    virtual void Logout() = 0;
    virtual void AddSms(const QString& phoneNumber) = 0;
    virtual void AddEmail(const QString& email) = 0;
    virtual void AddTag(const QString& key, const QString& value) = 0;
    virtual void AddTrigger(const QString& key, const QString& value) = 0;
    virtual QString SubscriptionId() const = 0;
};

/// The in-app update and review flows of the store that installed the program.
class StoreClient {
public:
    static inline const QString NoError = "NoError";
    static inline const QString UpdateAvailable = "UpdateAvailable";

    struct UpdateInfo {
        QString availability;
        bool allowsImmediateUpdate = false;
    };
    /// Receives `NoError`, or the store's name for what went wrong.
    using OutcomeCallback = std::function<void(const QString& code)>;
    using UpdateInfoCallback = std::function<void(const QString& code, const std::optional<UpdateInfo>&)>;

    virtual ~StoreClient() = default;
    virtual void RequestUpdateInfo(UpdateInfoCallback answered) = 0;
    virtual void StartImmediateUpdate(OutcomeCallback ended) = 0;
    virtual void RequestReviewFlow(OutcomeCallback answered) = 0;
    virtual void LaunchReviewFlow(OutcomeCallback ended) = 0;
};

struct OutsideServices {
    /// Clients that only write each call to `log`: nothing leaves the machine. There is no store.
    static OutsideServices Local(const std::shared_ptr<CallLog>& log);

    std::shared_ptr<CallLog> log;
    std::shared_ptr<AttributionClient> attribution;
    std::shared_ptr<EventClient> usageAnalytics;
    std::shared_ptr<ProductAnalyticsClient> productAnalytics;
    std::shared_ptr<SocialClient> social;
    std::shared_ptr<CrashReportClient> crashReports;
    std::shared_ptr<PushClient> push;
    /// Empty when no store installed the program.
    std::shared_ptr<StoreClient> store;
};

} // namespace ostrel

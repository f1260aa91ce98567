#pragma once

#include "core/services/MVK_IAttributionService.h"
#include "platform/device/OutsideServices.h"
#include "services/analytics/EventReporter.h"

namespace ostrel {
class MVK_IAppModel;
} // namespace ostrel

namespace ostrel::services {

/// Hears where the installation came from.
class MVK_AttributionListener : public ConversionListener {
public:
    explicit MVK_AttributionListener(AttributionClient& client);

    void OnConversionDataSuccess(const QString& json) override;
    void OnConversionDataFail(const QString& error) override;
    void OnAppOpenAttribution(const QString& json) override;
    void OnAppOpenAttributionFailure(const QString& error) override;

    QString installSource;
    QString installChannel;

private:
    AttributionClient& client;
};

class MVK_AttributionService : public EventReporter<MVK_IAttributionService> {
public:
    MVK_AttributionService();

    void Initialize() override;
    void Login(const QString& name, const QString& email, const QString& uniqueId, const QString& phoneNo) override;
    void Purchased(const QString& paramValue, const QString& couponCode) override;
    void LogEvent(const QString& customEvent, const QString& paramValue) override;
    void Start() override;
    QString AttributionId() const override;
    QString InstallSource() const override { return listener ? listener->installSource : QString(); }
    QString InstallChannel() const override { return listener ? listener->installChannel : QString(); }

private:
    void Send(const QString& name, const QVariantMap& values) override;
    AttributionClient& Client() const;

    Inject<MVK_IAppModel> appModel{this};
    std::shared_ptr<MVK_AttributionListener> listener;
};

} // namespace ostrel::services

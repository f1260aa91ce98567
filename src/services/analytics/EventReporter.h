#pragma once

#include "services/native/DeviceService.h"

#include <QVariantMap>

namespace ostrel::services {

inline const QString ReportedCurrency = "INR";

/// What one service calls the six events that carry no value.
struct MilestoneNames {
    QString registrationCompleted;
    QString bonusClaimed;
    QString tutorialCompleted;
    QString shared;
    QString invited;
    QString levelAchieved;
};

/// What the wrappers behind the analytics facade do alike. `Interface` is an `MVK_IEventReporter`.
template <class Interface>
class EventReporter : public Interface, public DeviceService {
public:
    void RegistrationCompleted() override { Send(names.registrationCompleted, {}); }
    void BonusClaimed() override { Send(names.bonusClaimed, {}); }
    void TutorialCompleted() override { Send(names.tutorialCompleted, {}); }
    void Shared() override { Send(names.shared, {}); }
    void Invited() override { Send(names.invited, {}); }
    void LevelAchieved() override { Send(names.levelAchieved, {}); }

protected:
    explicit EventReporter(MilestoneNames names)
        : names(std::move(names))
    {
    }

    virtual void Send(const QString& name, const QVariantMap& values) = 0;

private:
    MilestoneNames names;
};

/// Nothing when the value is empty.
QVariantMap ValueIfGiven(const QString& key, const QString& value);
/// `values`, with the coupon's code and its partner under these keys when there is a coupon.
QVariantMap WithCoupon(QVariantMap values, const QString& couponCode, const QString& codeKey,
                       const QString& partnerKey);

} // namespace ostrel::services

#pragma once

#include <QString>

namespace ostrel {

/// The events that the analytics facade takes, and each outside service behind it.
class MVK_IEventReporter {
public:
    virtual ~MVK_IEventReporter() = default;

    virtual void Initialize() = 0;
    virtual void Login(const QString& name, const QString& email, const QString& uniqueId, const QString& phoneNo) = 0;
    virtual void RegistrationCompleted() = 0;
    virtual void BonusClaimed() = 0;
    virtual void TutorialCompleted() = 0;
    virtual void Shared() = 0;
    virtual void Invited() = 0;
    virtual void LevelAchieved() = 0;
    /// `paramValue` is the amount as decimal text; `couponCode` may be empty.
    virtual void Purchased(const QString& paramValue, const QString& couponCode) = 0;
    virtual void LogEvent(const QString& customEvent, const QString& paramValue = {}) = 0;
};

} // namespace ostrel

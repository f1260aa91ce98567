#pragma once

#include "core/views/MVK_EventMediator.h"

namespace ostrel::account {

/// The base of the forms whose larger amounts need a verified identity.
class OSG_OrderFormMediator : public MVK_EventMediator {
protected:
    /// When the amount is above the limit of an unverified player, offers the check instead and returns false.
    /// The two keys are the texts before and after the limit.
    bool PassesIdentityGate(double amount, const QString& limit, const QString& leadKey, const QString& tailKey);
};

} // namespace ostrel::account

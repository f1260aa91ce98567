/*
 * Builds value maps for reported events, leaving a key out altogether when its text is empty.
 */
#include "services/analytics/EventReporter.h"

#include "core/extensions/MVK_StringExtensions.h"

namespace ostrel::services {

QVariantMap ValueIfGiven(const QString& key, const QString& value)
{
    return value.isEmpty() ? QVariantMap() : QVariantMap{{key, value}};
}

QVariantMap WithCoupon(QVariantMap values, const QString& couponCode, const QString& codeKey, const QString& partnerKey)
{
    if (!couponCode.isEmpty()) {
        // Replaces whatever `values` already held under these two keys.
        values[codeKey] = couponCode;
        values[partnerKey] = MVK_StringExtensions::GetCouponPartner(couponCode);
    }
    return values;
}

} // namespace ostrel::services

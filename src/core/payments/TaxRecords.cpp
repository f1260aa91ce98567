/*
 * Names the JSON keys of the tax records, for a financial year and for a single withdrawal, and
 * builds the request for an order's invoice.
 */
#include "core/payments/TaxRecords.h"

namespace ostrel {

void MVK_TDSDetailsResponseVo::Fields(JsonFields& f)
{
    f("financialYear", financialYear)("paidTds", paidTds)("tdsLiability", tdsLiability);
}

void MVK_TaxDataVo::Fields(JsonFields& f)
{
    f("isTdsDeducted", isTdsDeducted)("tdsAmount", tdsAmount)("financialYear", financialYear);
}

MVK_GenerateInvoiceVo::MVK_GenerateInvoiceVo(const QString& orderId, bool overwrite)
    : orderId(orderId)
    , overwrite(overwrite)
{
}

} // namespace ostrel

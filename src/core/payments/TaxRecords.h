#pragma once

#include "core/backend/MVK_BackendRequestVo.h"
#include "core/backend/MVK_BackendResponseVo.h"

namespace ostrel {

/// Tax deducted at source in one financial year.
struct MVK_TDSDetailsResponseVo : MVK_BackendResponseVo {
    QString financialYear;
    QString paidTds = "0";
    QString tdsLiability = "0"; ///< Still due.

    void Fields(JsonFields& f) override;
};

/// The tax taken from one withdrawal.
struct MVK_TaxDataVo {
    bool isTdsDeducted = false;
    QString tdsAmount;
    QString financialYear;

    void Fields(JsonFields& f);
};

struct MVK_GenerateInvoiceVo : MVK_BackendRequestVo {
    QString orderId;
    bool overwrite = false;

    MVK_GenerateInvoiceVo() = default;
    MVK_GenerateInvoiceVo(const QString& orderId, bool overwrite);

    void Fields(JsonFields& f) override { f("orderId", orderId)("overwrite", overwrite); }
};

} // namespace ostrel

#pragma once

#include "core/commands/MVK_BackendCommand.h"
#include "core/payments/DepositRecords.h"

namespace ostrel::services {

/// Fetches the balances into the profile, and answers with SetWallet.
class MVK_GetWalletCommand : public MVK_BackendCommand {
public:
    void Execute() override;
    void OnRetry() override;

private:
    void OnSuccess(const MVK_BackendResponseVo& response) override;
};

/// Creates a deposit order and hands it to the payment service.
class MVK_GetDepositOrderCommand : public MVK_RetryOrCancelCommand {
public:
    void Execute() override;
    /// Announces the deposit as failed.
    void OnCancel() override;

private:
    void OnSuccess(const MVK_BackendResponseVo& response) override;
    void OnFailure(const MVK_BackendResponseVo& response, bool shouldRetry, bool showQuitOnRetry) override;

    MVK_DepositOrderRequestVo depositOrderRequestVo;
};

/// Asks what has become of a deposit order. Only this answer settles a deposit, never a gateway's own word.
class MVK_GetDepositStatusCommand : public MVK_BackendCommand {
public:
    void Execute() override;

private:
    void OnSuccess(const MVK_BackendResponseVo& response) override;
    void OnFailure(const MVK_BackendResponseVo& response, bool shouldRetry, bool showQuitOnRetry) override;

    void Announce(const QString& status);
    void ReportPurchase(const MVK_DepositStatusResponseVo& deposit);
    void AddPendingID();
    void RemoveProcessedID();

    QString orderID;
    bool onlyAnalyticsRequired = false;
};

/// Fetches a page of the coupons on offer.
class MVK_GetCouponsCommand : public MVK_RetryOrCancelCommand {
public:
    void Execute() override;
    /// Answers with an empty last page.
    void OnCancel() override;

private:
    void OnSuccess(const MVK_BackendResponseVo& response) override;
};

/// Looks up a coupon, and passes it on if it applies to the amount that the player typed.
class MVK_GetCouponByCodeCommand : public MVK_BackendCommand {
public:
    void Execute() override;

private:
    void OnSuccess(const MVK_BackendResponseVo& response) override;
    void OnFailure(const MVK_BackendResponseVo& response, bool shouldRetry, bool showQuitOnRetry) override;

    void OpenCouponInvalidConfirmationPopup(const QString& promoCode);

    QString couponCode;
    int currentAmount = 0;
    int minAmount = 0;
};

/// Fetches the price of coins.
class MVK_GetConversionRateCommand : public MVK_RetryOrCancelCommand {
public:
    void Execute() override;
    void OnCancel() override;

private:
    void OnSuccess(const MVK_BackendResponseVo& response) override;
};

} // namespace ostrel::services

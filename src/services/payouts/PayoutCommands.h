#pragma once

#include "core/commands/MVK_BackendCommand.h"

namespace ostrel {
struct PayoutOutcome;
}

namespace ostrel::services {

/// An order that is paid from the win balance. It always ends in a status and a fresh profile, and is never sent
/// again: a second one could pay twice.
class PayoutOrderCommand : public MVK_BackendCommand {
protected:
    void SendOrder(const QString& endpoint, const MVK_BackendRequestVo& order, const QString& orderAmount);

private:
    virtual Signal<MVK_BackendResponseVo>& StatusSignal() = 0;
    virtual void ReportOutcome(const PayoutOutcome& outcome) = 0;
    virtual void ExplainRefusal(const MVK_BackendErrorResponseVo& refusal) = 0;

    void OnSuccess(const MVK_BackendResponseVo& response) final;
    void OnFailure(const MVK_BackendResponseVo& response, bool shouldRetry, bool showQuitOnRetry) final;
    /// For an order of which the backend has not told us the outcome.
    void AnnounceOwnStatus(const QString& status);

    QString amount;
};

/// Pays winnings out to a bank account or a UPI address.
class MVK_GetWithdrawOrderCommand : public PayoutOrderCommand {
public:
    void Execute() override;

private:
    Signal<MVK_BackendResponseVo>& StatusSignal() override;
    void ReportOutcome(const PayoutOutcome& outcome) override;
    void ExplainRefusal(const MVK_BackendErrorResponseVo& refusal) override;

    void OpenWithdrawFailedConfirmationPopup(const QString& message, std::function<void()> onOkay = {});
    QString LifetimeLimitMessage(const QString& limit) const;
    /// The texts of two keys, with a value between them.
    QString Around(const QString& firstKey, const QString& value, const QString& secondKey) const;
};

/// Moves winnings to the main balance.
class MVK_GetConvertToMainOrderCommand : public PayoutOrderCommand {
public:
    void Execute() override;

private:
    Signal<MVK_BackendResponseVo>& StatusSignal() override;
    void ReportOutcome(const PayoutOutcome& outcome) override;
    void ExplainRefusal(const MVK_BackendErrorResponseVo& refusal) override;
};

class MVK_GetVerifiedAccountsCommand : public MVK_QuietBackendCommand {
public:
    void Execute() override;

private:
    void OnSuccess(const MVK_BackendResponseVo& response) override;
};

/// Fetches the summary of the tax deducted at source.
class MVK_GetTDSDetailsCommand : public MVK_RetryOrCancelCommand {
public:
    void Execute() override;
    void OnCancel() override;

private:
    void OnSuccess(const MVK_BackendResponseVo& response) override;
};

/// Asks for the address of an order's invoice.
class MVK_GenerateInvoiceCommand : public MVK_RetryOrCancelCommand {
public:
    void Execute() override;

private:
    void OnSuccess(const MVK_BackendResponseVo& response) override;
};

} // namespace ostrel::services

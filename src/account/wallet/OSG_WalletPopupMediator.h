#pragma once

#include "account/wallet/OSG_WalletPopupView.h"
#include "core/backend/MVK_BackendResponseVo.h"
#include "core/views/MVK_EventMediator.h"

namespace ostrel::account {

class OSG_WalletPopupMediator : public MVK_EventMediator {
public:
    ViewOf<OSG_WalletPopupView> view{this};

protected:
    void OnRegister() override;

private:
    void RefreshProfile();
    void OnDeeplinking(const QString& segment);
    void OpenDeposit(const QString& popupName);
    void Withdraw();
    void Convert();
    void ConfirmFullConversion();
    void GetTDSDetails();
    void SetTDSDetails(const std::optional<MVK_BackendResponseVo>& response);
    void OpenTransactionHistory();
    void ExplainBalance(OSG_WalletPopupView::Balance balance);
    void ReportTechnicalDifficulties();
    /// A dialog whose yes button leads to the popup in which what is missing can be filled in.
    void AskToComplete(const QString& heading, const QString& message, const QString& yes, const QString& popupName);
};

} // namespace ostrel::account

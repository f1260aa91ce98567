#pragma once

#include <QString>
#include <utility>

namespace ostrel {

class JsonFields;

struct MVK_Payments {
    QString depositGateway; ///< While a gateway is empty, its button reports technical difficulties.
    QString withdrawGateway;
    bool isGstDeductionEnabled = false;
    bool isGstCashbackEnabled = false;
    bool isTaxDeductionEnabled = false;
    bool isTaxCashbackEnabled = false;
    bool isQuickWithdrawEnabled = true; ///< A withdrawal needs no name, e-mail or postal address first.
    bool isFreeWithdrawEnabled = true;
    bool isCouponsEnabled = true;
    bool isFullConversionEnabled = true;
    int pendingIdsStatusCheckFrequency = 60; ///< Seconds.
    QString paymentModes;

    bool IsUpiPaymentModeEnabled() const { return paymentModes.contains("UPI", Qt::CaseInsensitive); }
    bool IsOtherPaymentModesEnabled() const { return paymentModes.contains("Others", Qt::CaseInsensitive); }
    bool IsPendingIdsStatusCheckEnabled() const { return pendingIdsStatusCheckFrequency > 0; }

    void Fields(JsonFields& f);
};

/// The pro edition's limits, as decimal texts. The application model picks between these and MVK_FreeGames.
struct MVK_Limits {
    QString autoTransferLimit;
    QString minDepositLimit;
    QString maxDepositLimit;
    QString upiWithdrawalLimit;
    QString bankWithdrawalLimit;
    QString kycUPIDepositLimit;
    QString kycOthersDepositLimit;
    QString kycWithdrawalLimit;
    QString maxWithdrawalsPerDay;
    QString restrictedMatchesLimit;

    void Fields(JsonFields& f);
};

/// The quota of free games and the base edition's limits, as decimal texts.
struct MVK_FreeGames {
    QString allowedGamesPerDay;
    QString winningsToPro;
    QString upiWithdrawalLimit;
    QString bankWithdrawalLimit;
    QString maxWithdrawalsPerDay;
    QString maxLifetimeWithdrawalLimit;

    void Fields(JsonFields& f);
};

struct MVK_Commissions {
    QString bonusCommission;
    QString referralCommission;
    QString conversionCommission;

    bool IsBonusCommisionEnabled() const;
    bool IsReferralCommissionEnabled() const;
    bool IsConversionCommisionEnabled() const;

    void Fields(JsonFields& f);
};

struct MVK_Bonuses {
    QString referralBonus;

    bool IsReferralBonusEnabled() const;

    void Fields(JsonFields& f);
};

struct MVK_SecurityChecks {
    bool isDeviceBlockingEnabled = false;
    QString locationCheckPlatforms = "Android, iOS";
    QString webLocationCheckPlatforms = "Android, iOS";
    QString ipCheckSites; ///< Comma-separated addresses that answer with the caller's public IP address.

    bool IsLocationCheckEnabled() const { return locationCheckPlatforms.contains("Android"); }
    bool IsWebLocationCheckEnabled() const { return webLocationCheckPlatforms.contains("Android"); }

    void Fields(JsonFields& f);
};

struct MVK_Reviews {
    bool isEnabled = false;
    int frequency = 0; ///< A review is asked for on every occasion with a multiple of this number.

    bool IsEnabled() const { return isEnabled; }

    void Fields(JsonFields& f);
};

struct MVK_Support {
    QString crispId = "ostrel";
    /// The chat page, with {0} the site's identifier, {1} the user name, {2} the mobile number, {3} the access token.
    QString chat = "https://support.ostrel.example/chat?site={0}&username={1}&mobile={2}";
    QString chatUrl = "https://support.ostrel.example/chat?site={0}&username={1}&mobile={2}#token={3}";
    QString email;
    QString website;
    /// The information pages, with {0} for `ProOrFree`. The methods of the same names fill it in.
    QString aboutUs;
    QString privacy;
    QString refundAndCancellation;
    QString termsAndConditions;
    QString tds;
    QString fairPlay;
    QString safeAndSecure;
    QString responsibleGaming;

    static QString ProOrFree();
    QString AboutUs() const { return Page(aboutUs); }
    QString Privacy() const { return Page(privacy); }
    QString RefundAndCancellation() const { return Page(refundAndCancellation); }
    QString TermsAndConditions() const { return Page(termsAndConditions); }
    QString Tds() const { return Page(tds); }
    QString FairPlay() const { return Page(fairPlay); }
    QString SafeAndSecure() const { return Page(safeAndSecure); }
    QString ResponsibleGaming() const { return Page(responsibleGaming); }
    QString GetChatUrl(bool isAuthTokenAvailable) const { return isAuthTokenAvailable ? chatUrl : chat; }

    void Fields(JsonFields& f);

private:
    static QString Page(const QString& address);
};

/// Where each build is downloaded.
struct MVK_Builds {
    QString playStore;
    QString appStore;
    QString corvane;
    QString website;
    QString redirectUrl; ///< A page to open in place of downloading an update.

    /// Whether the address is a page to open rather than a file to download, and the address.
    std::pair<bool, QString> GetUpdateUrl() const;
    QString GetReviewUrl() const { return playStore; }
    QString GetBuildUrl() const { return website; }

    void Fields(JsonFields& f);
};

} // namespace ostrel

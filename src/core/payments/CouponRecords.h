#pragma once

#include "core/backend/MVK_BackendResponseVo.h"
#include "core/backend/MVK_MetaVo.h"

namespace ostrel {

class MVK_ILocalizationService;

/// The wallet that a reward goes to, by the server's name of it: markup, in the player's language.
QString WalletName(const MVK_ILocalizationService& texts, const QString& wallet);

/// One coupon. Its texts are markup, with everything from the server escaped.
struct MVK_CouponsCellResponseVo : MVK_BackendResponseVo {
    int limit = 0; ///< Uses for each player.
    bool isForAll = false;
    bool isDeleted = false;
    bool isOnlyForFirstDeposit = false;
    QString status; ///< `GetStatus()` is the HTTP status.
    QString description;
    QString name;
    QString minAmount; ///< The smallest deposit that it applies to.
    QString maxAmount; ///< The cap of the cashback.
    QString bonusAmount; ///< An amount when `bonusType` is "rupees", else a percentage.
    QString bonusType;
    QString wallet; ///< The balance that receives the cashback.
    QString promoCode;
    QDateTime createdAt;
    QDateTime expireAt;

    /// `name`, with a coin for each "₹" in global mode.
    QString GetNameText() const;
    /// The card: the cashback for `currentAmount` once the coupon is applied, else for the smallest deposit.
    QString GetCouponText(const MVK_ILocalizationService& texts, int currentAmount, bool isAppliedCoupon,
                          const QString& highlightColor) const;
    QString GetCouponInfoText(const MVK_ILocalizationService& texts) const;
    QString GetFooterMessage(const MVK_ILocalizationService& texts, const QString& textColor,
                             const QString& highlightColor) const;

    void Fields(JsonFields& f) override;
};

/// A page of coupons, and also the list that a popup gathers from its pages.
struct MVK_CouponsResponseVo : MVK_BackendResponseVo {
    QList<MVK_CouponsCellResponseVo> items;
    MVK_MetaVo meta;
    bool isLoaded = false;

    /// Appends the coupons that are not used up, the smallest deposit first.
    void AddData(const MVK_CouponsResponseVo& page);

    void Fields(JsonFields& f) override { f("items", items)("meta", meta); }
};

/// The coupon of a past deposit.
struct MVK_CouponDetailsVo {
    QString promoCode;
    QString bonusAmount;
    QString bonusType;
    QString wallet;

    void Fields(JsonFields& f)
    {
        f("promoCode", promoCode)("bonusAmount", bonusAmount)("bonusType", bonusType)("wallet", wallet);
    }
};

} // namespace ostrel

#pragma once

#include "core/history/ReferralRecords.h"
#include "core/panels/MVK_PagedListView.h"
#include "core/views/MVK_CellView.h"
#include "ui/pictures/Icon.h"

namespace ostrel::account {

/// The tabs of the referral history, and the `referralType` of the rows of each.
enum class ReferralTab { Installs, Deposits };
QString ReferralTypeOf(ReferralTab tab);

class OSG_ReferralHistoryPopupView : public MVK_PagedListView {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Label, totalUsersCountText)
    SCENE_REF(Label, totalAmontEarnedText)

public:
    /// Draws the totals from the profile.
    void SetData();

protected:
    void OnStart() override;
};

class OSG_ReferralHistoryCellView : public MVK_CellView {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Icon, countryImage)
    SCENE_REF(Label, userIdText)
    SCENE_REF(Label, dateAndTimeText)
    SCENE_REF(Label, amountText)
    SCENE_REF(QQuickItem, infoIcon)
    SCENE_REF(Button, viewButton)

public:
    Signal<> ViewClickAction;

    void Initialize(const MVK_ReferralHistoryCellVo& row);

protected:
    void OnCreate() override;
};

} // namespace ostrel::account

#pragma once

#include "core/history/LeaderboardRecords.h"
#include "core/history/ReferralRecords.h"
#include "core/views/MVK_CellView.h"
#include "ui/pictures/Icon.h"
#include "ui/pictures/Picture.h"
#include "ui/text/Label.h"

namespace ostrel::account {

/// A player's place on either leaderboard.
struct Standing {
    int rank = 0;
    QString name;
    QUrl avatar;
    QString dialingCode;
    /// Of games or of referrals.
    int count = 0;
    QString amount;

    QString AmountText() const;
};

/// Shows the flag of the configured country with that dialing code, and nothing when there is none.
void ShowFlag(Icon& flag, const MVK_IAppModel& appModel, const QString& dialingCode);

Standing StandingOf(const MVK_LeaderboardCellVo& row);
Standing StandingOf(const MVK_ReferralLeaderboardCellVo& row);

/// A place on the games leaderboard: the games played and the winnings.
class OSG_LeaderboardCellView : public MVK_CellView {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Picture, avatarImage)
    SCENE_REF(Icon, countryImage)
    SCENE_REF(Label, rankDataText)
    SCENE_REF(Label, nameDataText)
    /// Games played, or referrals.
    SCENE_REF(Label, countDataText)
    /// Winnings, or referral earnings.
    SCENE_REF(Label, amountDataText)

public:
    void Initialize(const Standing& standing);
    void Initialize(const MVK_LeaderboardCellVo& row) { Initialize(StandingOf(row)); }
};

/// A place on the referral leaderboard: the players referred and what they earned the referrer.
class OSG_ReferralLeaderboardCellView : public OSG_LeaderboardCellView {
    Q_OBJECT
    QML_ELEMENT

public:
    using OSG_LeaderboardCellView::Initialize;

    void Initialize(const MVK_ReferralLeaderboardCellVo& row) { Initialize(StandingOf(row)); }
};

} // namespace ostrel::account

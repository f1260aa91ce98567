#pragma once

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

class OSG_LeaderboardCellView : public MVK_CellView {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Picture, avatarImage)
    SCENE_REF(Icon, countryImage)
    SCENE_REF(Label, rankDataText)
    SCENE_REF(Label, nameDataText)
    SCENE_REF(Label, countDataText)
    SCENE_REF(Label, amountDataText)

public:
    void Initialize(const Standing& standing);
};

} // namespace ostrel::account

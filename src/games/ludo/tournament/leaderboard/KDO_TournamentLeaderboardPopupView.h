#pragma once

#include "core/panels/MVK_PagedListView.h"
#include "core/views/MVK_CellView.h"
#include "games/common/tournament/RankMedalView.h"
#include "ui/buttons/Button.h"
#include "ui/choices/Toggle.h"

namespace ostrel::ludo {

struct KDO_TournamentLeaderboardVo;

class KDO_TournamentLeaderboardCellView : public MVK_CellView {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(ostrel::games::RankMedalView, rank)
    SCENE_REF(ostrel::Label, nameText)
    SCENE_REF(ostrel::Label, pointText)
    SCENE_REF(ostrel::Label, amountText)

public:
    void SetData(const KDO_TournamentLeaderboardVo& row);
};

/// A tournament's ranking, round by round.
class KDO_TournamentLeaderboardPopupView : public MVK_PagedListView {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(QQmlComponent, roundToggle)
    SCENE_REF(QQuickItem, roundToggleParent)
    /// The player's own row.
    SCENE_REF(ostrel::ludo::KDO_TournamentLeaderboardCellView, localCellView)

public:
    Signal<int> RoundSelected;

    /// Offers the rounds from the latest down, and selects the latest.
    void ShowRounds(int totalRounds);
};

} // namespace ostrel::ludo

#pragma once

#include "account/leaderboard/OSG_LeaderboardCellView.h"
#include "core/panels/MVK_PagedListView.h"

namespace ostrel::account {

/// The podium and the player's own row, which stand above and below a leaderboard's list.
class OSG_Standings : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    /// Each for places one to three. A badge holds its place's picture.
    SCENE_LIST(Label, podiumTexts)
    SCENE_LIST(Picture, podiumImages)
    SCENE_LIST(QQuickItem, badgesTransform)
    SCENE_REF(ostrel::account::OSG_LeaderboardCellView, myPlayerCell)

public:
    static constexpr int PodiumPlaces = 3;

    void UpdatePodium(const QList<Standing>& leaders);
    void SetMyPlayer(const std::optional<Standing>& standing);
};

class OSG_LeaderboardPopupView : public MVK_PagedListView {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(ostrel::account::OSG_Standings, standings)
};

/// A class of its own, by which it gets its mediator.
class OSG_ReferralLeaderboardPopupView : public OSG_LeaderboardPopupView {
    Q_OBJECT
    QML_ELEMENT
};

} // namespace ostrel::account

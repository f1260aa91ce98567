#pragma once

#include "core/views/MVK_EventView.h"
#include "ui/buttons/Button.h"

namespace ostrel::ludo {

/// The bar at the foot of Ludo's screens.
class KDO_FooterView : public MVK_EventView {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF_AS(ostrel::Button, LeaderBaordButton, leaderboardButton)
    SCENE_REF_AS(ostrel::Button, HelpDeskButton, helpDeskButton)
    SCENE_REF_AS(ostrel::Button, HomeButton, homeButton)
    Q_PROPERTY(bool isTournamentLeaderboard MEMBER IsTournamentLeaderbaord)

public:
    /// The leaderboard is that of the tournament being played.
    bool IsTournamentLeaderbaord = false;
    Signal<> LeaderBoard;
    Signal<> HelpDesk;
    Signal<> Home;

    using MVK_EventView::MVK_EventView;

protected:
    void OnCreate() override
    {
        ListenToClick(LeaderBaordButton->Clicked, LeaderBoard);
        ListenToClick(HelpDeskButton->Clicked, HelpDesk);
        ListenToClick(HomeButton->Clicked, Home);
    }
};

} // namespace ostrel::ludo

/*
 * Declares the share popup's view and mediator, which work in one pass: on registration the
 * mediator hands the selected tournament to the view and starts the sharing.
 */
#pragma once

#include "core/panels/MVK_PanelView.h"
#include "games/common/tournament/TournamentShareMediator.h"
#include "games/ludo/tournament/KDO_TournamentActor.h"
#include "games/ludo/tournament/list/KDO_TournamentSummaryView.h"

namespace ostrel::ludo {

/// The invitation of which a picture is shared.
class KDO_TournamentDetailsSharePopupView : public MVK_PanelView {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(ostrel::ludo::KDO_TournamentSummaryView, summary)
    SCENE_REF(ostrel::Label, invitationText)
    SCENE_REF(ostrel::Label, timerText)
    SCENE_REF(ostrel::Label, dateText)

public:
    void ShowTournament(const TournamentItem& item);
};

// Sharing comes from the games' common base, and KDO_TournamentActor adds the access to the
// tournament model.
class KDO_TournamentDetailsSharePopupMediator : public KDO_TournamentActor<games::TournamentShareMediator> {
public:
    ViewOf<KDO_TournamentDetailsSharePopupView> view{this};

protected:
    void OnRegister() override;
};

} // namespace ostrel::ludo

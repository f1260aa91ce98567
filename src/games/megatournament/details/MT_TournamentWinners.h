#pragma once

#include "games/common/tournament/TournamentWinnersPopupView.h"

namespace ostrel::megatournament {

// A tournament's prize list, as every game with tournaments shows it; this game's template gives it its colour.
TOURNAMENT_WINNERS_NAMES(MT_TournamentWinnersPopupView, MT_TournamentWinnersPopupMediator, MT_TournamentWinnerCellView,
                         MT_TournamentWinnersPopupVo);

/// A row of the prize table: its popup fills it, and it answers nothing.
class MT_TournamentWinnerCellMediator : public MVK_EventMediator {
public:
    ViewOf<MT_TournamentWinnerCellView> view{this};
};

} // namespace ostrel::megatournament

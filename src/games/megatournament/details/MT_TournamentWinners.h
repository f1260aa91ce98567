#pragma once

#include "games/common/tournament/TournamentWinnersPopupView.h"

namespace ostrel::megatournament {

// A tournament's prize list, as every game with tournaments shows it; this game's template gives it its colour.
TOURNAMENT_WINNERS_NAMES(MT_TournamentWinnersPopupView, MT_TournamentWinnersPopupMediator, MT_TournamentWinnerCellView,
                         MT_TournamentWinnersPopupVo);

} // namespace ostrel::megatournament

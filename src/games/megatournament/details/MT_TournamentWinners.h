#pragma once

#include "games/common/tournament/TournamentWinnersPopupView.h"

namespace ostrel::megatournament {

/// A tournament's prize list, as every game with tournaments shows it; this game's template gives it its colour.
using MT_TournamentWinnersPopupView = games::TournamentWinnersPopupView;
using MT_TournamentWinnersPopupMediator = games::TournamentWinnersPopupMediator;
using MT_TournamentWinnerCellView = games::TournamentWinnerCellView;
using MT_TournamentWinnersPopupVo = games::TournamentWinnersPopupVo;

} // namespace ostrel::megatournament

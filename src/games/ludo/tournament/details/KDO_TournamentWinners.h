#pragma once

#include "games/common/tournament/TournamentWinnersPopupView.h"

namespace ostrel::ludo {

// A tournament's prize list, as every game with tournaments shows it.
TOURNAMENT_WINNERS_NAMES(KDO_TournamentWinnersPopupView, KDO_TournamentWinnersPopupMediator,
                         KDO_TournamentWinnerCellView, KDO_TournamentWinnersPopupVo);

} // namespace ostrel::ludo

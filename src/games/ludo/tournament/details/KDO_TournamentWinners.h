#pragma once

#include "games/common/tournament/TournamentWinnersPopupView.h"

namespace ostrel::ludo {

/// A tournament's prize list, as every game with tournaments shows it.
using KDO_TournamentWinnersPopupView = games::TournamentWinnersPopupView;
using KDO_TournamentWinnersPopupMediator = games::TournamentWinnersPopupMediator;
using KDO_TournamentWinnerCellView = games::TournamentWinnerCellView;
using KDO_TournamentWinnersPopupVo = games::TournamentWinnersPopupVo;

} // namespace ostrel::ludo

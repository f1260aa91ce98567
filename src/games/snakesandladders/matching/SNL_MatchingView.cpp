#include "games/snakesandladders/matching/SNL_MatchingView.h"

#include "core/build/MVK_Constants.h"
#include "core/socket/ReadEvent.h"
#include "games/snakesandladders/model/SNL_Constants.h"
#include "ui/base/Painted.h"

namespace ostrel::snakesandladders {

games::MatchingNames SNL_MatchingView::Names() const
{
    using namespace SNL_PanelConstants;
    return {MVK_GameIDs::SNAKES_AND_LADDERS,
            SNL_PopupNames::CONFIRMATION_POPUP,
            SNL_ScreenNames::LOBBY_SCREEN,
            "SNL_Gameplay_002",
            "SNL_Gameplay_003",
            "SNL_Gameplay_005"};
}

void SNL_MatchingView::OnStart()
{
    SeatedMatchingView::OnStart();
    // A slot's seated player shows in the frame that the join arrives in.
    Painted::PaintAhead(this);
    // A table of two waits for one more, not for three. A table not known (a replay after a restart) shows them all.
    const int seats = gameModel->SelectedTable.maxPlayer;
    if (seats < 2)
        return;
    for (qsizetype slot = 0; slot < matchingPlayers.size(); ++slot)
        matchingPlayers[slot]->setVisible(slot < seats);
}

void SNL_MatchingView::OnOtherPlayerLeft(const MVK_SocketVo& answer)
{
    if (const auto record = ReadEvent<SNL_LeaveWaitingTableResponseVo>(answer))
        gameSignals->PlayerLeftOnWaiting.Dispatch(*record);
}

} // namespace ostrel::snakesandladders

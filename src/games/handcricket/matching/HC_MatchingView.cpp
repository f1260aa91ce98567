/*
 * Fits the shared matching overlay to Hand Cricket and passes on the news that another waiting
 * player has left.
 */
#include "games/handcricket/matching/HC_MatchingView.h"

#include "core/build/MVK_Constants.h"
#include "core/socket/ReadEvent.h"
#include "games/handcricket/model/HC_Constants.h"
#include "ui/base/Painted.h"

namespace ostrel::handcricket {

games::MatchingNames HC_MatchingView::Names() const
{
    using namespace HC_PanelConstants;
    // The values are matched by position and are all strings, so two swapped entries would still
    // compile.
    return {MVK_GameIDs::HAND_CRICKET,
            HC_PopupNames::CONFIRMATION_POPUP,
            HC_ScreenNames::LOBBY_SCREEN,
            "HC_Gameplay_002",
            "HC_Gameplay_003",
            "HC_Gameplay_005"};
}

void HC_MatchingView::OnStart()
{
    SeatedMatchingView::OnStart();
    // A slot's seated player shows in the frame that the join arrives in.
    Painted::PaintAhead(this);
}

void HC_MatchingView::OnOtherPlayerLeft(const MVK_SocketVo& answer)
{
    // An answer that yields no record dispatches nothing, so listeners receive only parsed ones.
    if (const auto record = ReadEvent<HC_LeaveWaitingTableResponseVo>(answer))
        gameSignals->PlayerLeftOnWaiting.Dispatch(*record);
}

} // namespace ostrel::handcricket

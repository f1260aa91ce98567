/*
 * Parses the chosen table type from the signal's data and puts it through checks that stop at the
 * first failure.
 */
#include "games/handcricket/lobby/HC_JoinTableCommand.h"

#include "core/extensions/MVK_StringExtensions.h"
#include "core/signals/MVK_SignalDataParser.h"
#include "games/handcricket/model/HC_Constants.h"

namespace ostrel::handcricket {

using namespace HC_PanelConstants;

void HC_JoinTableCommand::Execute()
{
    JoinCommand::Execute();
    tableTypeVo = MVK_SignalDataParser::Parse<HC_TableTypeVo>(data, 0);
    if (!CanPlayTable(tableTypeVo.IsFreeTable(), HC_PopupNames::CONFIRMATION_POPUP)
        || !CanPay(ToFloat(tableTypeVo.amount), HC_PopupNames::LOW_BALANCE_POPUP) || !IsSignedIn())
        return;
    // Set before the screen opens, because the matching overlay reads its table type and amounts
    // from here. A refused join leaves the earlier selection in place.
    gameModel->SelectedTable = tableTypeVo;
    OpenScreen(HC_ScreenNames::GAMEPLAY_SCREEN);
}

} // namespace ostrel::handcricket

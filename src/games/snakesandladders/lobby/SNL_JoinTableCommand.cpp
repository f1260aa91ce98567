/*
 * Checks a chosen table type and, when it passes, stores it in the game model and opens the table
 * screen.
 */
#include "games/snakesandladders/lobby/SNL_JoinTableCommand.h"

#include "core/extensions/MVK_StringExtensions.h"
#include "core/signals/MVK_SignalDataParser.h"
#include "games/snakesandladders/model/SNL_Constants.h"

namespace ostrel::snakesandladders {

using namespace SNL_PanelConstants;

void SNL_JoinTableCommand::Execute()
{
    JoinCommand::Execute();
    const auto table = MVK_SignalDataParser::Parse<SNL_TableTypeVo>(data, 0);
    // The first check that fails ends the join, before the stored table changes.
    if (!CanPlayTable(table.IsFreeTable(), SNL_PopupNames::CONFIRMATION_POPUP)
        || !CanPay(ToFloat(table.amount), SNL_PopupNames::LOW_BALANCE_POPUP) || !IsSignedIn())
        return;
    // Stored before the screen opens, because the matching overlay reads its seats, fee and prize
    // from here.
    gameModel->SelectedTable = table;
    OpenScreen(SNL_ScreenNames::GAMEPLAY_SCREEN);
}

} // namespace ostrel::snakesandladders

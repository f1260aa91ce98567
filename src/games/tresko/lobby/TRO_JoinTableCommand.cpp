/*
 * Lets a player through to a table's screen only once both the balance and the sign-in checks
 * pass.
 */
#include "games/tresko/lobby/TRO_JoinTableCommand.h"

#include "core/extensions/MVK_StringExtensions.h"
#include "core/signals/MVK_SignalDataParser.h"
#include "games/tresko/match/TRO_Constants.h"
#include "games/tresko/match/model/TRO_IGameModel.h"

namespace ostrel::tresko {

using namespace TRO_PanelConstants;

void TRO_JoinTableCommand::Execute()
{
    JoinCommand::Execute();
    const auto table = MVK_SignalDataParser::Parse<TRO_TableTypeVo>(data, 0);
    // The balance is checked first; if it falls short, the sign-in check is never run.
    if (!CanPay(Widen(ToFloat(table.minJoinAmount)), TRO_PopupNames::LowBalancePopup) || !IsSignedIn())
        return;
    // Stored before the screen opens, so the screen can find the chosen table.
    gameModel->SelectedTable = table;
    OpenScreen(TRO_ScreenNames::GameplayScreen);
}

} // namespace ostrel::tresko

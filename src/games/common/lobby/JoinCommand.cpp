/*
 * Answers whether a player may go to a table, by free games, balance and sign-in; the checks don't
 * call one another, so a command has to make each one it needs.
 */
#include "games/common/lobby/JoinCommand.h"

#include "core/auth/MVK_IAuthService.h"
#include "core/model/MVK_IAppModel.h"
#include "core/requests/MVK_DialogVo.h"
#include "core/signals/MVK_AppSignals.h"
#include "core/socket/MVK_SocketSignals.h"

namespace ostrel::games {

bool JoinCommand::CanPlayTable(bool isFreeTable, const QString& confirmationPopupName)
{
    // The allowance concerns only free tables and players with `isProActive`; everyone else passes
    // here.
    if (!isFreeTable || !appModel->Profile.isProActive)
        return true;
    if (MVK_Constants::IS_PRO_VERSION)
        return appModel->Profile.isFreeGameAvailable;
    appSignals->ExpireFreeVersion.Dispatch(confirmationPopupName);
    return false;
}

bool JoinCommand::CanPay(double fee, const QString& lowBalancePopupName)
{
    if (appModel->Profile.wallet.CanJoinTable(fee))
        return true;
    OpenPanel(MVK_LowBalancePopupVo(lowBalancePopupName, fee));
    return false;
}

bool JoinCommand::IsSignedIn()
{
    if (authService->IsTokenValid())
        return true;
    // An invalid token leads to a forced logout, not to a dialog.
    socketSignals->ForceLogout.Dispatch(MVK_SocketVo());
    return false;
}

} // namespace ostrel::games

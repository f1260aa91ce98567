/*
 * Turns a click on a listed search into a JoinTable signal when the wallet can pay for its table,
 * and into a notice when it cannot.
 */
#include "games/ludo/search/KDO_OngoingGameItemMediator.h"

#include "core/model/MVK_IAppModel.h"
#include "core/requests/MVK_DialogVo.h"
#include "core/requests/MVK_Dialogs.h"
#include "games/ludo/match/KDO_GameSignals.h"

namespace ostrel::ludo {

void KDO_OngoingGameItemMediator::OnRegister()
{
    MVK_EventMediator::OnRegister();
    Listen(view->PlayClicked, &KDO_OngoingGameItemMediator::OnPlayClicked);
}

void KDO_OngoingGameItemMediator::OnPlayClicked(const KDO_TableTypeVo& table)
{
    // KDO_JoinTableCommand, bound to this signal, checks the payment again before it opens a
    // search.
    if (appModel->Profile.wallet.CanJoinTable(ToDouble(table.amount)))
        return gameSignals->JoinTable.Dispatch(table);

    OpenPanel(Notice("KDO_OngoingSearch_501", "KDO_OngoingSearch_502"));
}

} // namespace ostrel::ludo

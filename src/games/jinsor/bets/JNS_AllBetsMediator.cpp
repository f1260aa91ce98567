/*
 * Feeds the list of bets and keeps its records up to date. A cash-out is heard twice: the list's
 * mediator writes it into the shared records, while a row's mediator passes it to its own row.
 */
#include "games/jinsor/bets/JNS_AllBetsMediator.h"

#include "core/socket/ReadEvent.h"
#include "games/jinsor/model/JNS_GameSignals.h"

namespace ostrel::jinsor {

void JNS_AllBetsMediator::OnRegister()
{
    MVK_EventMediator::OnRegister();
    view->SetDelegate(this);
    Listen(gameSignals->Cashout, [this](const MVK_SocketVo& event) {
        if (const auto cashout = ReadEvent<JNS_CashoutResponseVo>(event))
            view->ApplyCashout(*cashout);
    });
    Listen(gameSignals->Crash, [this] { view->SetRoundEnded(); });
}

ListCell* JNS_AllBetsMediator::GetCellView(RecyclingList& list, int dataIndex)
{
    auto* row = list.GetCellView<JNS_AllBetsCellView>();
    // The round's state goes along because a row that is filled after the crash has missed the
    // signal that OnCrash answers.
    row->Initialize(view->Records().at(dataIndex), view->IsRoundEnded());
    return row;
}

void JNS_AllBetsCellMediator::OnRegister()
{
    MVK_EventMediator::OnRegister();
    Listen(gameSignals->Cashout, [this](const MVK_SocketVo& event) {
        if (const auto cashout = ReadEvent<JNS_CashoutResponseVo>(event))
            view->OnCashout(*cashout);
    });
    Listen(gameSignals->Crash, [this] { view->OnCrash(); });
    Listen(gameSignals->HasMyPlayerRequestedCashout, [this] { view->SetMyPlayerCashoutRequest(true); });
}

} // namespace ostrel::jinsor

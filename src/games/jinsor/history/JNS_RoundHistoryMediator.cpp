/*
 * Feeds the strip from the server's answer and opens a round's details when its cell is tapped.
 * The strip's mediator listens for the answer, has the view ask for it, then reads the page, drops
 * its null players and one round, and hands the rest to the view.
 */
#include "games/jinsor/history/JNS_RoundHistoryMediator.h"

#include "games/jinsor/history/JNS_RoundHistoryInfoPopupVo.h"
#include "games/jinsor/model/JNS_GameSignals.h"

namespace ostrel::jinsor {

void JNS_RoundHistoryMediator::OnRegister()
{
    MVK_EventMediator::OnRegister();
    Listen(gameSignals->SetRoundHistory, &JNS_RoundHistoryMediator::OnSetRoundHistory);
    // Comes after the listening, so that an answer given at once is not missed.
    view->RefreshData();
}

QList<JNS_RoundHistoryCellVo> JNS_RoundHistoryMediator::Shown(QList<JNS_RoundHistoryCellVo> history)
{
    if (history.isEmpty())
        return history;
    // Crashes of 0, 2.5, 1.2 become 2.5, 1.2, while 3, 2.5, 1.2 become 3, 2.5.
    if (history.first().CrashValue() <= 0)
        history.removeFirst();
    else
        history.removeLast();
    return history;
}

void JNS_RoundHistoryMediator::OnSetRoundHistory(const MVK_BackendResponseVo& response)
{
    const auto page = response.GetData<JNS_RoundHistoryResponseVo>();
    if (!page) {
        LogError("OnSetRoundHistory", "The round history cannot be read");
        return;
    }
    JNS_RoundHistoryResponseVo result;
    result.AddData(*page);
    if (result.history.isEmpty())
        Log("OnSetRoundHistory", "No rounds yet");
    view->OnSetData(Shown(result.history));
}

void JNS_RoundHistoryCellMediator::OnRegister()
{
    MVK_EventMediator::OnRegister();
    Listen(view->InfoClickAction, [this] { OpenPanel(view->GetPanelVo()); });
}

} // namespace ostrel::jinsor

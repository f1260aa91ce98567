#include "games/jinsor/bets/JNS_AllBetsView.h"

#include "platform/scene/Stage.h"

namespace ostrel::jinsor {

void JNS_AllBetsView::OnStart()
{
    MVK_ScrollView::OnStart();
    dataArea = {ListScroller->position(), ListScroller->size()};
    // Ready for the first bet, which would otherwise build its row in the frame that it arrives.
    BuildNextRow();
}

void JNS_AllBetsView::SetData(const JNS_PlayerBetResponseVo& record)
{
    playerBetResponseVos.append(std::make_shared<JNS_PlayerBetResponseVo>(record));
    // The rows in sight draw from the records as they change: only the new bet's row, if it comes into sight, is
    // filled.
    ListScroller->ReloadAppended();
    ListScroller->ShowStatus(true);
    BuildNextRow();
}

void JNS_AllBetsView::SetData(const QList<JNS_PlayerBetResponseVo>& records)
{
    for (const JNS_PlayerBetResponseVo& record : records)
        playerBetResponseVos.append(std::make_shared<JNS_PlayerBetResponseVo>(record));
    ListScroller->ReloadAppended();
    ListScroller->ShowStatus(true);
    BuildNextRow();
}

void JNS_AllBetsView::ResetData()
{
    playerBetResponseVos.clear();
    isRoundEnded = false;
    // The rows go back to the list as spares, with nothing on show: the next round's bets take them rather than
    // build their own, round after round for as long as the screen is watched.
    for (ListCell* cell : ListScroller->ActiveCells())
        static_cast<JNS_AllBetsCellView*>(cell)->ResetBet();
    ListScroller->ReloadData(true);
    ListScroller->ShowStatus(true);
    SetMyBet(std::nullopt);
}

void JNS_AllBetsView::SetMyBet(const std::optional<JNS_PlayerBetResponseVo>& record)
{
    if (record) {
        PlaceList({referenceRect->position(), referenceRect->size()});
        myBet = std::make_shared<JNS_PlayerBetResponseVo>(*record);
        myBetCellView->Initialize(myBet, isRoundEnded);
        myBetCellView->setVisible(true);
        hasMyPlayerBet = true;
        return;
    }
    PlaceList(dataArea);
    myBet.reset();
    myBetCellView->ResetBet();
    myBetCellView->setVisible(false);
    hasMyPlayerBet = false;
}

void JNS_AllBetsView::ApplyCashout(const JNS_CashoutResponseVo& cashout)
{
    for (const auto& record : playerBetResponseVos) {
        if (record->userId == cashout.userId) {
            record->cashoutAmount = cashout.amount;
            record->multiplierValue = cashout.multiplierValue;
        }
    }
}

void JNS_AllBetsView::BuildNextRow()
{
    // The row that the next bet may need is built ahead, over quiet frames, rather than in the frame of that bet.
    // Asked once a bet, not at each fill, so that scrolling does not push out the spares that panels asked for.
    Stage::Get().BuildSpare(ListCellView());
}

void JNS_AllBetsView::PlaceList(const QRectF& area)
{
    if (area.isEmpty())
        return;
    ListScroller->setPosition(area.topLeft());
    ListScroller->setSize(area.size());
}

} // namespace ostrel::jinsor

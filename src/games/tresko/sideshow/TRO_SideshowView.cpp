/*
 * Runs a side show over the table from the request to its outcome. The start, accept and reject
 * handlers update the table's record and then go through SetSideshow, which clears the previous
 * step, lifts the two seats into the overlay and draws the bar. An outcome schedules ResetSideshow
 * to put the seats back, and a pack may bring that forward. The countdown in sideshowStartTimeout
 * feeds the answer buttons, the bar's timer and the choice whether the bar grows. SetTable has to
 * come first, as the handlers do nothing without a table.
 */
#include "games/tresko/sideshow/TRO_SideshowView.h"

#include "core/logging/MVK_Debug.h"
#include "core/model/MVK_IAppModel.h"
#include "core/services/MVK_IAudioService.h"
#include "core/signals/MVK_AppSignals.h"
#include "games/tresko/match/TRO_Constants.h"
#include "games/tresko/match/rules/TRO_TableRules.h"
#include "games/tresko/match/rules/TRO_TableUpdates.h"
#include "platform/scene/Transform.h"

namespace ostrel::tresko {

void TRO_SideshowView::OnCreate()
{
    Listen(gameplayButtonsView->SideshowAnswered, [this](bool accepted) {
        Answered.Dispatch(accepted);
        gameplayButtonsView->HideButtons();
    });
    // The countdown has two sources, the frame's OnUpdate and this signal, and both subtract their
    // seconds from the same field.
    Listen(appSignals->UpdateInternal, [this](double away) {
        if (IsActive())
            UpdateInternal(away);
    });
    SetUpdating(true);
    sideshowBar->Reset();
}

TRO_PlayerView* TRO_SideshowView::SeatOf(const QString& playerId) const
{
    if (!tableVo)
        return nullptr;
    // The seats are listed from the own one, so a player's number has to be turned into a place
    // relative to the own number. Without an index the result is null, which the callers check
    // for.
    const auto index =
        RelativeSeatIndex(tableVo->GetMyPlayerNumber(), TRO_JoinTableResponseVo::GetPlayerNumber(playerId),
                          static_cast<int>(players.size()));
    return index ? players.value(*index).Get() : nullptr;
}

double TRO_SideshowView::SecondsTo(const QString& deadline) const
{
    // A deadline already past counts as zero seconds.
    return std::max(0.0, appModel->ServerTime.GetTimeSpan(deadline));
}

void TRO_SideshowView::OnSideshowStart(const TRO_SideshowStartResponseVo& start)
{
    if (!tableVo)
        return;
    gameplayButtonsView->SetButtonsInteractable(false);
    ApplySideshowStart(*tableVo);
    const double seconds = appModel->ServerTime.GetTimeSpan(start.timeout);
    MVK_Debug::LogFormat("<TRO_SideshowPopupMediator/OnSideshowStart> Sideshow Start Timeout: {0}", seconds);
    // The countdown ends half a second before the deadline: 8 seconds left give 7.5, and 0.3 give
    // 0. It has to be set before SetSideshow, which reads it for the buttons and for the bar's
    // growth.
    sideshowStartTimeout = std::max(seconds - 0.5, 0.0);
    audioService->PlaySFX(TRO_AudioConstants::SideshowInitiated,
                          CountdownClipOffset(sideshowStartTimeout, SIDESHOW_AUDIO_LENGTH));
    if (TRO_PlayerView* asker = SeatOf(start.startPlayerId))
        asker->SetTurn({}, 0, false);
    if (TRO_PlayerView* asked = SeatOf(start.receivePlayerId))
        asked->SetTurn(start.receivePlayerId, sideshowStartTimeout, tableVo->IsMe(start.receivePlayerId));
    SetSideshow(start.startPlayerId, start.receivePlayerId, SideshowState::INITIATE);
    if (tableVo->IsMe(start.startPlayerId))
        gameplayButtonsView->HideButtons();
}

void TRO_SideshowView::SetSideshow(const QString& startPlayerId, const QString& receive, SideshowState state)
{
    // The seats of an earlier step must be home before their parents are noted below. Otherwise
    // the overlay would be noted as the parent, and the seats would stay in it after the reset.
    // The reset also clears receivePlayerId, so that is assigned afterwards.
    ResetSideshow();
    currentState = state;
    receivePlayerId = receive;
    TRO_PlayerView* asker = SeatOf(startPlayerId);
    TRO_PlayerView* asked = SeatOf(receive);
    if (!asker || !asked) {
        MVK_Debug::LogErrorFormat("<TRO_SideshowView/SetSideshow> No seat for '{0}' or '{1}'", startPlayerId, receive);
        return;
    }
    if (tableVo->IsMe(receive) && state == SideshowState::INITIATE)
        gameplayButtonsView->ShowSideshowButtons(sideshowStartTimeout);
    for (TRO_PlayerView* seat : {asker, asked}) {
        lifted.append({seat, seat->parentItem()});
        Transform::SetParent(seat, sideshowSeatContainer, Transform::Keep::World);
    }
    // The bar grows for a fresh request with more than a second left. After a reconnection with
    // 0.8 seconds left, or for an outcome, it is not asked to grow.
    sideshowBar->Show(Transform::WorldPosition(asker), Transform::WorldPosition(asked), state,
                      state == SideshowState::INITIATE && sideshowStartTimeout > 1, ClearanceFor(*asker, *asked));
    // The reset above has just given the chat back, so this takes it away again for an onlooker
    // and leaves it to the two players.
    if (!tableVo->IsMe(startPlayerId) && !tableVo->IsMe(receive))
        RemoveChat.Dispatch(true);
}

TRO_SideshowBarView::Clearance TRO_SideshowView::ClearanceFor(const TRO_PlayerView& asker,
                                                              const TRO_PlayerView& asked) const
{
    // The tag leaves every seated player's picture, name and cards in sight, the two of the side show's first.
    TRO_SideshowBarView::Clearance clearance{asker.FaceBounds() + asked.FaceBounds(), {}};
    for (const Ref<TRO_PlayerView>& seat : std::as_const(players))
        if (seat->PlayerVo() && seat.Get() != &asker && seat.Get() != &asked)
            clearance.others += seat->FaceBounds();
    // The cards of all seated players, the pair's included, rank with the others. Just the pair's
    // faces have the first claim.
    for (const Ref<TRO_PlayerView>& seat : std::as_const(players))
        if (seat->PlayerVo())
            clearance.others += seat->CardBounds();
    for (const QQuickItem* plate : {potPlate.Get(), commonPlate.Get()})
        if (plate)
            clearance.others += Transform::WorldBounds(plate);
    return clearance;
}

void TRO_SideshowView::PlayOutcomeSound(const QString& key, double seconds)
{
    // The sound of the request may still be running when the answer comes, so it is stopped before
    // the outcome's sound.
    audioService->StopSFX();
    audioService->PlaySFX(key, CountdownClipOffset(seconds, SIDESHOW_AUDIO_LENGTH));
}

void TRO_SideshowView::OnSideshowAccepted(const TRO_SideshowResultResponseVo& result)
{
    if (!tableVo)
        return;
    ApplySideshowOutcome(*tableVo);
    const double seconds = SecondsTo(result.timeout);
    const bool isOwn = tableVo->IsMe(result.startPlayerId) || tableVo->IsMe(result.receivePlayerId);
    MVK_Debug::LogFormat("<TRO_SideshowPopupMediator/OnSideshowAccepted> Sideshow {0} Timeout: {1}",
                         isOwn ? "Result" : "Accept", seconds);
    if (TRO_PlayerView* asked = SeatOf(result.receivePlayerId))
        asked->SetTurn({}, 0, false);
    PlayOutcomeSound(TRO_AudioConstants::SideshowAccepted, seconds);
    // This has to come before the winner marks below, because the reset inside it wipes such marks
    // from the seats.
    SetSideshow(result.startPlayerId, result.receivePlayerId, SideshowState::ACCEPT);
    if (result.info) {
        for (const TRO_SideshowPlayerInfoVo& entry : *result.info) {
            TRO_PlayerView* seat = SeatOf(entry.id);
            if (!seat)
                continue;
            // The cards in the result are put on the other player's seat, not on the own one.
            if (!tableVo->IsMe(entry.id))
                seat->SeeCards(result.cards);
            seat->SetWinnerInfo(entry.playerCardsInfo, entry.id == result.winner, true);
        }
    } else if (!result.winner.isEmpty()) {
        // Without the hands' details the loser is whichever of the two did not win, and both seats
        // are marked without a hand's name. With no winner either, no seat is marked.
        const QString loser = result.winner == result.startPlayerId ? result.receivePlayerId : result.startPlayerId;
        if (TRO_PlayerView* seat = SeatOf(result.winner))
            seat->SetWinnerInfo(std::nullopt, true, true);
        if (TRO_PlayerView* seat = SeatOf(loser))
            seat->SetWinnerInfo(std::nullopt, false, true);
    }
    // The hands' names have come up beside the two, and the tag moves off them.
    TRO_PlayerView* asker = SeatOf(result.startPlayerId);
    TRO_PlayerView* asked = SeatOf(result.receivePlayerId);
    if (asker && asked)
        sideshowBar->PlaceTag(Transform::WorldPosition(asker), Transform::WorldPosition(asked),
                              ClearanceFor(*asker, *asked));
    // Scheduled after SetSideshow, whose own reset would stop the routine held in this handle.
    reset = Schedule(seconds, [this] { ResetSideshow(); });
    if (tableVo->IsMe(result.receivePlayerId))
        gameplayButtonsView->HideButtons();
}

void TRO_SideshowView::OnSideshowRejected(const TRO_SideshowRejectedResponseVo& rejected)
{
    if (!tableVo)
        return;
    ApplySideshowOutcome(*tableVo);
    if (TRO_PlayerView* asked = SeatOf(rejected.receivePlayerId))
        asked->SetTurn({}, 0, false);
    const double seconds = SecondsTo(rejected.timeout);
    MVK_Debug::LogFormat("<TRO_SideshowPopupMediator/OnSideshowPlayerRejected> Sideshow Rejected Timeout: {0}",
                         seconds);
    PlayOutcomeSound(TRO_AudioConstants::SideshowRejected, seconds);
    SetSideshow(rejected.startPlayerId, rejected.receivePlayerId, SideshowState::REJECT);
    reset = Schedule(seconds, [this] { ResetSideshow(); });
}

void TRO_SideshowView::OnPlayerPack(const QString& playerId)
{
    Q_UNUSED(playerId);
    // The id of the player who packed plays no part: the table's record and the remembered
    // receiver decide whether the side show is over.
    if (!tableVo || !EndsSideshow(*tableVo, receivePlayerId))
        return;
    ApplySideshowOutcome(*tableVo);
    ResetSideshow();
}

void TRO_SideshowView::SideshowReconnect(const MVK_SocketVo& table, std::optional<bool> sideshowAccepted)
{
    // No value means the request is still unanswered, true an accepted one, false a rejected one.
    // Reading the record may throw, and then the error is logged and the caller carries on.
    try {
        if (!sideshowAccepted)
            OnSideshowStart(table.GetData<TRO_SideshowStartResponseVo>());
        else if (*sideshowAccepted)
            OnSideshowAccepted(table.GetData<TRO_SideshowResultResponseVo>());
        else
            OnSideshowRejected(table.GetData<TRO_SideshowRejectedResponseVo>());
    } catch (const JsonError& failure) {
        MVK_Debug::LogErrorFormat("<TRO_SideshowView/SideshowReconnect> Unreadable side show: {0}", failure.what());
    }
}

void TRO_SideshowView::ResetSideshow()
{
    reset.Stop();
    RemoveChat.Dispatch(false);
    sideshowBar->Reset();
    receivePlayerId.clear();
    // Once the game is over the winner marks stay. Before that the own seat loses its frame alone,
    // while the others lose their whole winner info.
    if (tableVo && !tableVo->IsGameOver()) {
        for (const auto& seat : players) {
            if (seat->GetPlayerId() == tableVo->myPlayerId)
                seat->SetWinnerFrame(false, false);
            else
                seat->SetWinnerInfo(std::nullopt, false, false);
        }
    }
    // Either pointer may have become null if its item was destroyed meanwhile, and such a pair is
    // skipped.
    for (const auto& [seat, parent] : lifted)
        if (seat && parent)
            Transform::SetParent(seat, parent, Transform::Keep::World);
    lifted.clear();
}

void TRO_SideshowView::UpdateInternal(double deltaTime)
{
    if (sideshowStartTimeout <= 0)
        return;
    sideshowStartTimeout -= deltaTime;
    // An answer changes currentState, so the next tick drops the time that remains and empties the
    // timer. The same happens when time runs out: 0.02 less 0.03 is below zero and becomes 0, and
    // later ticks return at the top.
    if (sideshowStartTimeout <= 0 || currentState != SideshowState::INITIATE) {
        sideshowStartTimeout = 0;
        sideshowBar->SetTimer(0);
        return;
    }
    sideshowBar->SetTimer(sideshowStartTimeout);
}

} // namespace ostrel::tresko

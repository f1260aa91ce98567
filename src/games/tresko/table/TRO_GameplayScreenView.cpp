/*
 * Turns the server's table records into what the table shows: seats, cards, pot, turn and the
 * bar's buttons. tableVo holds the state; handlers usually change it through the Apply functions
 * and pass the same change to the seat concerned, as an animation or count. SetTable takes over a
 * whole table and replays later phases through the ordinary handlers, so a reconnection and a live
 * game share one path. Old tweens are finished before cards or seats are cleared, and a count must
 * read its starting value before the record moves on.
 */
#include "games/tresko/table/TRO_GameplayScreenView.h"

#include "core/extensions/MVK_CurrencyExtensions.h"
#include "core/extensions/MVK_StringExtensions.h"
#include "core/logging/MVK_Debug.h"
#include "core/model/MVK_IAppModel.h"
#include "core/profile/Avatars.h"
#include "core/services/MVK_IAudioService.h"
#include "core/services/MVK_ILocalizationService.h"
#include "games/common/gameplay/Frames.h"
#include "games/tresko/bets/TRO_CountUp.h"
#include "games/tresko/match/TRO_Constants.h"
#include "games/tresko/match/model/TRO_IGameModel.h"
#include "games/tresko/match/rules/TRO_TableRules.h"
#include "games/tresko/match/rules/TRO_TableUpdates.h"
#include "platform/text/Format.h"

namespace ostrel::tresko {

using namespace TRO_PanelConstants;

namespace {

constexpr double LayOutAheadDelay = 0.1;
/// One avatar's art a frame or so, so that no frame of the wait reads them all.
constexpr double AvatarAheadDelay = 0.05;

} // namespace

QString TRO_GameplayScreenView::MusicKey() const
{
    return TRO_AudioConstants::GameplayBgm;
}

void TRO_GameplayScreenView::OnEnable()
{
    SeatedGameplayScreenView::OnEnable();
    // The seats are built as the screen opens rather than in the frame of the first table.
    SetPlayerViews();
    // While the table is awaited, out of the frame that opens the screen and of any table's event.
    layOutAhead = Schedule(LayOutAheadDelay, [this] {
        if (playerViews.isEmpty())
            return;
        playerViews.constLast()->LayOutAhead();
        playerViews.constFirst()->BuildWinnerAhead(this);
        ShowTableLimits();
        // Each avatar step stores its routine in layOutAhead again, so the single Stop in
        // OnDisable ends the chain wherever it stands.
        ReadAvatarsAhead(0);
    });
    Listen(BackButtonClickEvent, [this] { OnButtonClicked.Dispatch("leaveTable"); });
    ListenToClick(handRankingButton->Clicked, [this] { OnButtonClicked.Dispatch(TRO_PopupNames::HandRankingPopup); });
    ListenToClick(seeButton->Clicked, [this] { OnButtonClicked.Dispatch("see"); });
    Listen(gameplayButtonsView->ActionClicked, [this](const QString& action) { OnButtonClicked.Dispatch(action); });
    Listen(sideshowView->Answered, [this](bool accepted) { OnSideshowAnswered.Dispatch(accepted); });
    // tableVo is handed out by address, here and to the seats. It is a member and later tables are
    // assigned into it, so the address holds for the life of the view; moving it into a
    // replaceable object would break that.
    sideshowView->SetTable(&tableVo);
}

void TRO_GameplayScreenView::OnDisable()
{
    // The routines stop first, so that none fills a seat while the table is being cleared. Reset
    // must run while hasTable is still true, because DisableTurn, which it reaches, silences the
    // sounds and ends the seat's turn only then.
    layOutAhead.Stop();
    fillSeats.Stop();
    seatsToFill.clear();
    StopListening(BackButtonClickEvent);
    StopListening(handRankingButton->Clicked);
    StopListening(seeButton->Clicked);
    StopListening(gameplayButtonsView->ActionClicked);
    StopListening(sideshowView->Answered);
    Reset();
    SetHasTable(false);
    SeatedGameplayScreenView::OnDisable();
}

// Time left by the server's clock. A deadline already past is the caller's to handle: the
// countdowns here clamp the result with std::max(seconds, 0.0), while SetTurn passes it through
// TurnDisplaySeconds.
double TRO_GameplayScreenView::SecondsTo(const QString& deadline) const
{
    return appModel->ServerTime.GetTimeSpan(deadline);
}

void TRO_GameplayScreenView::ReadAvatarsAhead(int avatar)
{
    // Ends the chain after index Avatars::Count - 1, or as soon as no seat list is chosen. The
    // first avatar is read directly by the opening routine, and each further one 0.05 seconds
    // after the one before.
    if (avatar >= Avatars::Count || playerViews.isEmpty())
        return;
    playerViews.constLast()->ReadAvatarAhead(avatar);
    layOutAhead = Schedule(AvatarAheadDelay, [this, avatar] { ReadAvatarsAhead(avatar + 1); });
}

void TRO_GameplayScreenView::SetHasTable(bool has)
{
    // Every round's table says so again: the seats' bindings are not asked again for nothing.
    if (hasTable == has && tableObject->isVisible() == has)
        return;
    hasTable = has;
    tableObject->setVisible(has);
    Q_EMIT seatsChanged();
}

void TRO_GameplayScreenView::SetPlayerViews()
{
    const bool isPvp = gameModel->SelectedTable.GetTableType() == TRO_TableType::PvP;
    const QList<Ref<TRO_PlayerView>>& chosen = isPvp ? pvpPlayerViews : multiplayerPlayerViews;
    if (playerViews == chosen)
        return;
    // Only the list in use is cleared from now on, so the one given up is cleared here.
    for (const Ref<TRO_PlayerView>& seat : std::as_const(playerViews)) {
        seat->ResetCards(cardContainer);
        seat->SetPlayer(nullptr, {}, true);
    }
    playerViews = chosen;
    // The side show lifts seats of the list in use.
    sideshowView->players = playerViews;
    Q_EMIT seatsChanged();
}

// Finds a seat by position alone, relative to the own player number. The seat returned may be
// empty or still show somebody else, which is why handlers compare its GetPlayerId() with the
// player they mean before animating it. The result is null when the number maps to no seat, so it
// has to be tested as well.
TRO_PlayerView* TRO_GameplayScreenView::GetPlayerView(const QString& playerId) const
{
    const auto index =
        RelativeSeatIndex(tableVo.GetMyPlayerNumber(), TRO_JoinTableResponseVo::GetPlayerNumber(playerId),
                          static_cast<int>(playerViews.size()));
    return index ? playerViews.value(*index).Get() : nullptr;
}

void TRO_GameplayScreenView::FillSeat(const QString& playerId)
{
    TRO_PlayerView* seat = GetPlayerView(playerId);
    // A queued player may have left before his frame comes. RemovePlayer takes him out of tableVo
    // but not out of seatsToFill, so this lookup is what keeps a departed player from being
    // seated.
    if (!seat || !tableVo.GetPlayer(playerId))
        return;
    seat->SetPlayer(&tableVo, playerId, tableVo.hidden);
    seat->SetDealer(tableVo.dealerId);
}

void TRO_GameplayScreenView::FillSeatsLater()
{
    // Fills one seat and then schedules itself again while names remain. With three waiting
    // players the seats are filled in three successive frames, and the third run schedules nothing
    // more.
    fillSeats = games::InTheNextFrame(*this, [this] {
        if (seatsToFill.isEmpty())
            return;
        FillSeat(seatsToFill.takeFirst());
        if (!seatsToFill.isEmpty())
            FillSeatsLater();
    });
}

void TRO_GameplayScreenView::FillWaitingSeats()
{
    // The pending frame is cancelled before the queue is drained here. The loop ends even for
    // players without a seat, since takeFirst shortens the list whatever FillSeat does.
    fillSeats.Stop();
    while (!seatsToFill.isEmpty())
        FillSeat(seatsToFill.takeFirst());
}

void TRO_GameplayScreenView::SetTable(const TRO_JoinTableResponseVo& record)
{
    // Names queued for the previous table must go first, or a later frame would look them up in
    // the new one. GameOver comes before ResetCards so that running deals are finished before
    // their cards are cleared away.
    fillSeats.Stop();
    seatsToFill.clear();
    SetPlayerViews();
    GameOver();
    ResetCards();
    // A seat that the new table fills is set once, from the new table; only the others are emptied.
    for (qsizetype index = 0; index < playerViews.size(); ++index) {
        // Works from the incoming record's own player number, because tableVo still describes the
        // old table at this point. The own number decides how all players map to seats, so a
        // changed number can move everyone.
        const bool isFilled = std::ranges::any_of(record.players, [&](const TRO_PlayerVo& player) {
            return RelativeSeatIndex(record.GetMyPlayerNumber(),
                                     TRO_JoinTableResponseVo::GetPlayerNumber(player.playerId),
                                     static_cast<int>(playerViews.size()))
                == index;
        });
        if (!isFilled)
            playerViews[index]->SetPlayer(nullptr, {}, true);
    }
    tableVo = record;
    // A reconnection's table comes before the screen is enabled, and may carry a side show.
    sideshowView->SetTable(&tableVo);
    for (TRO_PlayerVo& player : tableVo.players)
        NormalizePlayer(player);
    appModel->IsPlaying = true;
    SetHasTable(true);
    // Before the boot the table has nothing on it but the seats: the own one shows now and the others one a frame, as
    // each lays out its texts.
    const bool isBeforeBoot =
        tableVo.gameStatus == TRO_GameStatus::Waiting || tableVo.gameStatus == TRO_GameStatus::RoundStarted;
    for (const TRO_PlayerVo& player : std::as_const(tableVo.players)) {
        TRO_PlayerView* seat = GetPlayerView(player.playerId);
        if (!seat) {
            MVK_Debug::LogWarningFormat("<TRO_GameplayScreenView/SetTable> No seat for '{0}'", player.playerId);
            continue;
        }
        if (isBeforeBoot && !tableVo.IsMe(player.playerId)) {
            // The seat was not emptied above, as the new table fills it. If it still shows a
            // different player it is hidden, so that the former occupant is not seen while the new
            // one waits in the queue.
            if (seat->GetPlayerId() != player.playerId)
                seat->layout->setVisible(false);
            seatsToFill.append(player.playerId);
            continue;
        }
        FillSeat(player.playerId);
    }
    ShowTableTexts();
    if (!seatsToFill.isEmpty())
        FillSeatsLater();

    const QString status = tableVo.gameStatus;
    if (status == TRO_GameStatus::Waiting)
        return;
    if (status == TRO_GameStatus::RoundStarted) {
        // A deadline that has already passed, say by 2 seconds, gives -2 and is shown as 0 rather
        // than as a negative countdown.
        const double seconds = SecondsTo(tableVo.timeout);
        MVK_Debug::LogFormat("<TRO_GameplayScreenView/SetTable> RoundStartTimeout: {0}", seconds);
        roundView->SetRoundStartTimeout(std::max(seconds, 0.0));
        return;
    }
    if (status == TRO_GameStatus::InitialBet) {
        TRO_InitialBetResponseVo boot;
        boot.status = status;
        boot.timeout = tableVo.timeout;
        SetInitialBets(boot);
        return;
    }
    if (status == TRO_GameStatus::GameEnd)
        return;
    // Any later phase: the cards lie where they were dealt, at once unless the deal is still running.
    tableVo.gameStatus = TRO_GameStatus::DealCards;
    TRO_DealCardsResponseVo deal;
    if (const TRO_PlayerVo* me = tableVo.GetMyPlayer())
        deal.firstCard = me->firstCard;
    // Only a deal still in progress has a deadline to animate towards. For other phases
    // deal.timeout stays empty, which DealCards reads as 0 seconds, so the cards are in place
    // before SetTurn runs below.
    if (status == TRO_GameStatus::DealCards)
        deal.timeout = tableVo.timeout;
    DealCards(deal);
    if (status == TRO_GameStatus::Playing || status == TRO_GameStatus::Sideshow) {
        // Tests whether an answer is recorded, not which one: a refused side show skips the turn
        // just as an accepted one does. Without an answer the turn is rebuilt from the table's own
        // fields, provided that currentTurn names a player at the table.
        if (tableVo.sideshowAccepted) {
            MVK_Debug::LogWarningFormat(
                "<TRO_GameplayScreenView/SetTable> Ignoring 'turnTimeout' as 'sideshowAccepted' is {0}",
                *tableVo.sideshowAccepted);
        } else if (const TRO_PlayerVo* turn = tableVo.GetPlayer(tableVo.currentTurn)) {
            TRO_TurnTimeoutResponseVo record;
            record.playerId = tableVo.currentTurn;
            record.timeout = tableVo.timeout;
            record.potAmount = tableVo.potAmount;
            record.chaalAmount = tableVo.chaalAmount;
            record.limitAmount = tableVo.limitAmount;
            record.chaalAfterSeen = turn->chaalAfterSeen;
            record.playerAmount = turn->amount;
            record.gameStatus = status;
            SetTurn(record);
        }
    }
    tableVo.gameStatus = status;
}

void TRO_GameplayScreenView::ShowTableTexts()
{
    // Amounts read as numbers, so that the limit shows as the lobby's cells show it.
    roomCodeText->SetPlainText(Format("{0}_{1}", tableVo.tableId, tableVo.roundNo));
    potText->SetText(ToCurrency(ToFloat(tableVo.potAmount)));
    ShowTableLimits();
}

void TRO_GameplayScreenView::ShowTableLimits()
{
    // The table type's own texts: laid out while the table is awaited, and equal, so not again, at its answer.
    potLimitText->SetText(
        Format("<color=white>{0}</color> {1}", localizationService->GetText("TRO_Gameplay_027"),
               localizationService->LocalizeNumber(ToCurrency(ToFloat(gameModel->SelectedTable.potLimit)))));
    commmonCardText->SetPlainText(localizationService->GetText("TRO_Gameplay_020"));
}

void TRO_GameplayScreenView::SetMatchingTimeout(const TRO_MatchingTimeoutVo& record)
{
    const double seconds = SecondsTo(record.timeout);
    MVK_Debug::LogFormat("<TRO_GameplayScreenView/SetMatchingTimeout> MatchingTimeout: {0}", seconds);
    matchingView->SetMatchingTimeout(std::max(seconds, 0.0));
    appModel->IsPlaying = true;
}

void TRO_GameplayScreenView::AddPlayer(const TRO_PlayerVo& playerVo)
{
    // The checks go in order: a table must exist, the queued seats are filled, and only then is
    // the newcomer compared with the players and given a seat. The record gains him only once a
    // seat is found, so a refused player leaves tableVo unchanged.
    if (!hasTable) {
        MVK_Debug::LogWarningFormat("<TRO_GameplayScreenView/AddPlayer> Ignoring '{0}' before any table",
                                    playerVo.playerId);
        return;
    }
    FillWaitingSeats();
    if (tableVo.GetPlayer(playerVo.playerId)) {
        MVK_Debug::LogWarningFormat("<TRO_GameplayScreenView/AddPlayer> '{0}' is already seated", playerVo.playerId);
        return;
    }
    TRO_PlayerView* seat = GetPlayerView(playerVo.playerId);
    if (!seat) {
        MVK_Debug::LogWarningFormat("<TRO_GameplayScreenView/AddPlayer> No seat for '{0}'", playerVo.playerId);
        return;
    }
    tableVo.AddPlayer(playerVo);
    seat->SetPlayer(&tableVo, playerVo.playerId, tableVo.hidden);
    if (tableVo.IsMyTurn())
        ShowButtons(std::nullopt);
}

void TRO_GameplayScreenView::RemovePlayer(const QString& playerId)
{
    // The seat is looked up before the record loses the player, and emptied only if it really
    // shows him. With one active player or none left the turn display ends, but currentTurn keeps
    // its value.
    if (TRO_PlayerView* seat = GetPlayerView(playerId); seat && seat->GetPlayerId() == playerId)
        seat->SetPlayer(nullptr, {}, true);
    tableVo.RemovePlayer(playerId);
    if (tableVo.IsMyTurn())
        ShowButtons(std::nullopt);
    if (tableVo.GetActivePlayers(true).size() <= 1) {
        DisableTurn(false);
        SetSeeButton(false, true);
    }
}

void TRO_GameplayScreenView::SetInitialBets(const TRO_InitialBetResponseVo& record)
{
    if (tableVo.IsGameOver())
        return;
    roundView->StartRound();
    const double seconds = SecondsTo(record.timeout);
    MVK_Debug::LogFormat("<TRO_GameplayScreenView/SetInitialBets> InitialBetTimeout: {0}", seconds);
    // Splits the time left into thirds: with 3 seconds, the seats count for the first second and
    // the pot starts after 2 and counts for the last one. An expired deadline makes all of these
    // 0.
    const double step = std::max(seconds, 0.0) / 3;
    // The table takes the boot at once, an unseen player's too, and the seats and the pot count from what they held.
    const TRO_JoinTableResponseVo before = tableVo;
    const float boot = ApplyInitialBet(tableVo);
    for (const TRO_PlayerVo& player : before.players) {
        TRO_PlayerView* seat = GetPlayerView(player.playerId);
        if (!player.active || !seat || seat->GetPlayerId() != player.playerId)
            continue;
        seat->SetAmount(ToFloat(player.amount) - boot, step, 0, ToFloat(player.amount));
        seat->BetAmount(boot, step, 0, ToFloat(player.lastBetAmount));
    }
    audioService->PlaySFX(TRO_AudioConstants::BootAmountCollection);
    SetPotAmount(ToFloat(tableVo.potAmount), step, 2 * step, ToFloat(before.potAmount));
}

void TRO_GameplayScreenView::DealCards(const TRO_DealCardsResponseVo& record)
{
    if (tableVo.IsGameOver())
        return;
    ApplyDealCards(tableVo, record);
    const double seconds = record.timeout.isEmpty() ? 0 : SecondsTo(record.timeout);
    MVK_Debug::LogFormat("<TRO_GameplayScreenView/DealCards> DealCardsTimeout: {0}", seconds);
    StartDealingCards(std::max(seconds, 0.0));
}

void TRO_GameplayScreenView::StartDealingCards(double seconds)
{
    // The old deal is finished before the cards are reset, so that anything its end puts on the
    // seats is cleared again. In the opposite order, leftovers of that deal would lie under the
    // new one.
    ResetDealCardsSequence();
    ResetCards();
    commonCardView->setVisible(true);
    if (seconds > 0)
        audioService->PlaySFX(TRO_AudioConstants::DealCards);
    dealCardsSequence = DealSequence(seconds, false).OnComplete([this] { OnCardsDealt(); });
    // With no time to fill, the sequence is completed on the spot, so OnCardsDealt runs within
    // this call. SetTable relies on that when it goes straight on to the turn.
    if (seconds <= 0)
        dealCardsSequence.Complete();
}

Tween TRO_GameplayScreenView::DealSequence(double totalTime, bool isDealCommonCard)
{
    QList<DealSeat> participants;
    for (const TRO_PlayerVo* player : tableVo.GetParticipantPlayers()) {
        const TRO_PlayerView* seat = GetPlayerView(player->playerId);
        participants.append({player->playerId, seat && seat->GetPlayerId() == player->playerId && seat->IsActive()});
    }
    const QList<CardDeal> deals = DealOrder(participants, tableVo.dealerId, isDealCommonCard);
    Tween sequence = Tween::Sequence(this);
    if (deals.isEmpty())
        return sequence;
    // The time is shared over all deals: 3 seconds for 12 cards gives 0.25 seconds each. A deal
    // whose player has no seat is skipped without redistributing its share, so the sequence then
    // ends sooner than totalTime.
    const double each = totalTime / deals.size();
    for (const CardDeal& deal : deals) {
        TRO_PlayerView* seat = GetPlayerView(deal.playerId);
        if (!seat)
            continue;
        // Each card leaves as the one before lands, so that the deal reads card by card.
        sequence = sequence.Append(seat->DealCard(deal.cardIndex, each, isDealCommonCard));
    }
    return sequence;
}

void TRO_GameplayScreenView::OnCardsDealt()
{
    // Seat 0 is the own one. Its state has to be read before the loop, which gives it a state and
    // would make the test below false for the players that follow.
    const TRO_PlayerView* own = playerViews.value(0).Get();
    const bool ownHadNoState = own && own->State().isEmpty();
    for (const TRO_PlayerVo& player : std::as_const(tableVo.players)) {
        if (!player.Active() && !player.packed)
            continue;
        TRO_PlayerView* seat = GetPlayerView(player.playerId);
        if (!seat || seat->GetPlayerId() != player.playerId)
            continue;
        const bool isMine = tableVo.IsMe(player.playerId);
        // The first match wins: a player who packed after going all in reads "Packed", and one who
        // is all in after seeing reads "All In". The flag passed with the state is true only for
        // another player's "Blind".
        const QString state = player.packed ? "Packed" : player.allin ? "All In" : player.seen ? "Seen" : "Blind";
        seat->SetState(state, state == "Blind" && !isMine);
        seat->SetCards(ownHadNoState || tableVo.isReconnected);
    }
    // Names no new card. It puts out the common card that the table already holds, if there is
    // one, which is the case when a table is taken over late in a round.
    SetCommonCard({});
}

void TRO_GameplayScreenView::SetCommonCard(const QString& card)
{
    ApplyCommonCard(tableVo, card);
    // hasDealtCommonCards allows one deal until ResetCards clears it, so the reveal and the
    // round's end may both name the card and only the first starts a deal. A card named by the
    // caller is dealt after a 0.5 second pause; one already in the record is placed at once.
    if (!hasDealtCommonCards && !tableVo.commonCard.isEmpty()) {
        for (const Ref<TRO_PlayerView>& seat : std::as_const(playerViews)) {
            if (!seat->PlayerVo())
                continue;
            if (TRO_CardView* common = seat->CommonCardView()) {
                common->SetCard(tableVo.commonCard);
                common->SetVisibility(!tableVo.hidden);
            }
        }
        hasDealtCommonCards = true;
        const bool passed = !card.isEmpty();
        commonCardDelay.Stop();
        if (passed)
            commonCardDelay = Schedule(CommonCardDelay, [this] { DealCommonCards(true); });
        else
            DealCommonCards(false);
    }
    commonCardView->SetCard(tableVo.commonCard);
    commonCardView->SetVisibility(!tableVo.hidden && !tableVo.commonCard.isEmpty());
    commonCardView->SetColor(true);
}

void TRO_GameplayScreenView::DealCommonCards(bool cardPassed)
{
    if (tableVo.hidden)
        return;
    dealCommonCardsSequence.Kill(true);
    // Gives 0.3 seconds for each participant, so 4 players take 1.2 seconds in all. Zero, for a
    // card that was not just named or for no participants, completes the sequence immediately.
    const double total = cardPassed ? CommonCardTime * tableVo.GetParticipantPlayers().size() : 0;
    dealCommonCardsSequence = DealSequence(total, true);
    if (total <= 0)
        dealCommonCardsSequence.Complete();
}

void TRO_GameplayScreenView::SetTurn(const TRO_TurnTimeoutResponseVo& record)
{
    if (tableVo.IsGameOver())
        return;
    TRO_PlayerView* seat = GetPlayerView(record.playerId);
    if (seat && seat->GetPlayerId() == record.playerId)
        seat->SetAmount(ToFloat(record.playerAmount), AmountTime, 0);
    // Has to precede ApplyTurn. SetPotAmount starts from tableVo.potAmount, and if the record
    // already held the new pot, start and target would be equal and the count would be skipped.
    SetPotAmount(ToFloat(record.potAmount), AmountTime, PotDelay);
    ApplyTurn(tableVo, record);
    const double seconds = SecondsTo(record.timeout);
    MVK_Debug::LogFormat("<TRO_GameplayScreenView/SetTurn> TurnTimeout: {0}", seconds);
    EnableTurn(TurnDisplaySeconds(seconds));
}

void TRO_GameplayScreenView::EnableTurn(double turnTimeout)
{
    const bool isMyTurn = tableVo.IsMyTurn();
    // All seats are told whose turn it is, not just the new one, so that the seat that had the
    // turn before can drop it.
    for (const Ref<TRO_PlayerView>& seat : std::as_const(playerViews))
        seat->SetTurn(tableVo.currentTurn, turnTimeout, isMyTurn);
    ShowButtons(turnTimeout);
    if (isMyTurn)
        audioService->Vibrate();
    const TRO_PlayerVo* me = tableVo.GetMyPlayer();
    // While a request to see is pending the button is shown with its loader and is not
    // interactable. The last test leaves it so, instead of offering the button a second time when
    // a turn starts.
    if (me && me->active && !me->seen && seeButton->IsInteractable())
        SetSeeButton(true, true);
}

// Only EnableTurn passes a time. The other callers change what may be offered in the middle of a
// turn, such as a player joining or cards being seen, and pass nullopt because they have no new
// deadline.
void TRO_GameplayScreenView::ShowButtons(std::optional<double> turnTimeout)
{
    if (!tableVo.IsMyTurn()) {
        gameplayButtonsView->HideButtons();
        return;
    }
    gameplayButtonsView->OfferTurn(tableVo, turnTimeout);
}

void TRO_GameplayScreenView::DisableTurn(bool shouldClearCurrentTurn)
{
    if (hasTable) {
        if (!tableVo.IsGameOver())
            audioService->StopSFX();
        // The seat is found through currentTurn, so clearing that has to come last. Callers that
        // pass false keep the value in the record, and IsMyTurn() may go on answering from it.
        if (TRO_PlayerView* seat = GetPlayerView(tableVo.currentTurn))
            seat->SetTurn({}, 0, false);
        if (shouldClearCurrentTurn)
            tableVo.currentTurn.clear();
    }
    // The raise popup's own button would send out of turn.
    gameplayButtonsView->ClosePopup(false);
    gameplayButtonsView->SetButtonsInteractable(false);
}

void TRO_GameplayScreenView::SetAmounts(const QString& playerId, const QString& playerAmount, const QString& betAmount,
                                        const QString& potAmount, const QString& chaalAmount)
{
    TRO_PlayerView* seat = GetPlayerView(playerId);
    if (seat && seat->GetPlayerId() == playerId) {
        seat->SetAmount(ToFloat(playerAmount), AmountTime, 0);
        // An empty bet means that there is none to show; the player's amount and the pot are still
        // updated.
        if (!betAmount.isEmpty())
            seat->BetAmount(ToFloat(betAmount), AmountTime, 0);
    }
    // Starts from the pot in the record, so it must run before ApplyBet stores the new one.
    SetPotAmount(ToFloat(potAmount), AmountTime, PotDelay);
    ApplyBet(tableVo, playerId, playerAmount, betAmount, potAmount, chaalAmount);
}

void TRO_GameplayScreenView::SetPack(const QString& playerId)
{
    TRO_PlayerView* seat = GetPlayerView(playerId);
    if (seat && seat->GetPlayerId() == playerId)
        seat->SetPack();
    // Read before ApplyPack changes the record. If the own player packs in his turn, the whole
    // turn is closed and cleared; for anyone else just that seat's turn display ends, and the bar
    // is left alone.
    const bool wasMyTurn = tableVo.IsMyTurn();
    ApplyPack(tableVo, playerId);
    sideshowView->OnPlayerPack(playerId);
    if (tableVo.IsMe(playerId))
        SetSeeButton(false, true);
    if (wasMyTurn)
        DisableTurn(true);
    else if (seat)
        seat->SetTurn({}, 0, false);
}

void TRO_GameplayScreenView::SetLastAction(const QString& playerId, const QString& action, bool isMessage)
{
    // The own player's actions are not announced on his seat, but his messages are.
    if (!isMessage && tableVo.IsMe(playerId))
        return;
    TRO_PlayerView* seat = GetPlayerView(playerId);
    if (!seat || seat->GetPlayerId() != playerId)
        return;
    audioService->PlaySFX(isMessage ? "MessageSFX" : TRO_AudioConstants::LastAction);
    seat->SetLastAction(action, isMessage);
}

void TRO_GameplayScreenView::SetAllIn(const TRO_AllInResponseVo& record)
{
    ApplyAllIn(tableVo, record);
    TRO_PlayerView* seat = GetPlayerView(record.playerId);
    if (seat && seat->GetPlayerId() == record.playerId)
        seat->SetAllIn(record.sidepot);
}

void TRO_GameplayScreenView::SeeCards(const TRO_SeeCardsResponseVo& record)
{
    TRO_PlayerVo* me = tableVo.GetMyPlayer();
    if (!me)
        return;
    // Stored before the buttons are offered again below, since OfferTurn works from tableVo. The
    // cards go through the own seat when there is one; otherwise the record alone takes them.
    me->chaalAfterSeen = record.chaalAfterSeen;
    if (TRO_PlayerView* seat = GetPlayerView(tableVo.myPlayerId))
        seat->SeeCards(record.hiddenCards);
    else
        ApplyOwnCards(tableVo, record);
    SetSeeButton(false, true);
    if (tableVo.IsMyTurn())
        ShowButtons(std::nullopt);
}

void TRO_GameplayScreenView::SetSeen(const QString& playerId)
{
    TRO_PlayerView* seat = GetPlayerView(playerId);
    if (seat && seat->GetPlayerId() == playerId)
        seat->SetSeen();
    ApplySeen(tableVo, playerId);
    if (tableVo.IsMyTurn())
        ShowButtons(std::nullopt);
}

void TRO_GameplayScreenView::RevealCards(const TRO_RevealCardsResponseVo& record)
{
    // A deal still running is finished first, so that the reveal works on cards that are in place.
    ResetDealCardsSequence();
    SetSeeButton(false, true);
    SetCommonCard(record.commonCard);
    ApplyRevealCards(tableVo, record);
    if (TRO_PlayerView* own = GetPlayerView(tableVo.myPlayerId))
        own->SetWinnerInfo(record.playerCardsInfo, false, false);
    if (tableVo.IsMyTurn())
        ShowButtons(std::nullopt);
}

void TRO_GameplayScreenView::PlayEmojiAnimation(const QString& playerId, int spriteIndex)
{
    TRO_PlayerView* seat = GetPlayerView(playerId);
    if (!seat || seat->GetPlayerId() != playerId || spriteIndex < 1)
        return;
    audioService->PlaySFX("EmojiSFX");
    seat->PlayEmoticonAnimation(spriteIndex);
}

void TRO_GameplayScreenView::SetSideshow(const MVK_SocketVo& envelope)
{
    sideshowView->SideshowReconnect(envelope, tableVo.sideshowAccepted);
}

void TRO_GameplayScreenView::EndRound(const TRO_RoundEndedResponseVo& record)
{
    // RoundOver leaves a running pot count alone, unlike GameOver, and SetPotAmount then counts
    // the pot down to 0 over one second. ApplyRoundEnded stays at the end, after the seats have
    // been given their results.
    RoundOver();
    tableVo.gameStatus = TRO_GameStatus::RoundEnded;
    SetCommonCard(record.commonCard);
    audioService->PlaySFX(TRO_AudioConstants::BootAmountCollection);
    SetPotAmount(0, 1, 0);
    for (const TRO_PlayerEndInfoVo& info : record.playersEndInfo) {
        TRO_PlayerView* seat = GetPlayerView(info.playerId);
        if (!seat || seat->GetPlayerId() != info.playerId) {
            MVK_Debug::LogWarningFormat("<TRO_GameplayScreenView/EndRound> No seat for '{0}'", info.playerId);
            continue;
        }
        const bool isWinner = record.winners.contains(info.playerId);
        const QString userId = seat->GetPlayerUserId();
        const bool isUserIdSame = !userId.isEmpty() && record.winnerUserIds.contains(userId);
        // The common card is marked only for a winner whose user id is also among winnerUserIds
        // and whose cards were sent. A winner who fails the user id test still has his seat told
        // that he won, with isUserIdSame false.
        if (isWinner && isUserIdSame && info.playerCardsInfo)
            for (const QString& card : info.playerCardsInfo->cards)
                commonCardView->SetWinner(card, false);
        seat->EndRound(info, isWinner, isUserIdSame);
    }
    ApplyRoundEnded(tableVo, record);
}

bool TRO_GameplayScreenView::EndGame(const TRO_GameEndedResponseVo& record)
{
    // Set before GameOver, because DisableTurn, reached through it, asks tableVo.IsGameOver()
    // before it stops the sounds.
    tableVo.gameStatus = TRO_GameStatus::GameEnd;
    GameOver();
    TRO_PlayerView* seat = GetPlayerView(record.winner);
    if (!seat || seat->GetPlayerId() != record.winner) {
        MVK_Debug::LogWarningFormat("<TRO_GameplayScreenView/EndGame> No seat for the winner '{0}'", record.winner);
        return false;
    }
    seat->EndGame(record.amount);
    return true;
}

bool TRO_GameplayScreenView::Rebuy(const TRO_BuyInRequestVo& offer)
{
    // An offer without a player id is never taken as the own one, even if the own id were empty
    // too. It falls through to the countdown, which runs only while the status is RoundEnded.
    if (!offer.playerId.isEmpty() && tableVo.IsMe(offer.playerId))
        return true;
    if (tableVo.gameStatus == TRO_GameStatus::RoundEnded) {
        const double seconds = SecondsTo(offer.timeout);
        MVK_Debug::LogFormat("<TRO_GameplayScreenView/Rebuy> RebuyTimeout: {0}", seconds);
        roundView->SetRebuyTimeout(std::max(seconds, 0.0));
    }
    return false;
}

void TRO_GameplayScreenView::SetRebuy(const TRO_RebuyResponseVo& record)
{
    TRO_PlayerView* seat = GetPlayerView(record.playerId);
    if (seat && seat->GetPlayerId() == record.playerId) {
        seat->SetAmount(ToFloat(record.amount), 1, 0);
        seat->SetState({}, false);
    }
    ApplyRebuy(tableVo, record);
}

// Three states are used: (true, true) is ready, (true, false) is waiting with the loader, and
// (false, true) is hidden. Callers here hide it with interactable true on purpose to be kept:
// EnableTurn shows the button again only if it is interactable, so hiding it with false would keep
// it away in later turns.
void TRO_GameplayScreenView::SetSeeButton(bool isActive, bool interactable)
{
    seeButton->setVisible(isActive);
    seeButton->SetInteractable(interactable);
    seeButtonLoader->SetActive(isActive && !interactable);
}

void TRO_GameplayScreenView::HideRaisePopup()
{
    gameplayButtonsView->ClosePopup(false);
    gameplayButtonsView->HideButtons();
}

QString TRO_GameplayScreenView::GetRaiseAmount() const
{
    return gameplayButtonsView->GetRaiseAmount(tableVo.limitAmount);
}

void TRO_GameplayScreenView::SetPotAmount(float target, double time, double delay, std::optional<float> from)
{
    const float start = from.value_or(ToFloat(tableVo.potAmount));
    // An unchanged pot is on show already, or on its way there: a running count is left to finish.
    if (start == target)
        return;
    float shown = start;
    // Say the pot shows 100 and a count to 150 is still in its delay when 200 arrives. The old
    // count is dropped unfinished and the new one runs from potCountFrom, 100 to 200. Had it
    // already shown a step, it would be finished at 150 and the new one would run from 150 to 200.
    if (setPotAmountTweener.IsActive() && !potCountShows) {
        // A count still in its delay has shown nothing: the new one counts on from what is on show, and the text that
        // the old one would have ended on is not laid out in this event's frame.
        setPotAmountTweener.Kill();
        shown = potCountFrom;
    } else {
        setPotAmountTweener.Kill(true);
    }
    // Both are set after the Kill above, since finishing the old count can call its callback,
    // which sets potCountShows to true.
    potCountFrom = shown;
    potCountShows = false;
    // The record holds the server's pot at once; only the text counts.
    tableVo.potAmount = AmountText(target);
    setPotAmountTweener =
        CountUp(this, shown, target, CountColor(shown, target), time, delay, [this](const QString& text) {
            potCountShows = true;
            potText->SetText(text);
        });
}

void TRO_GameplayScreenView::RoundOver()
{
    matchingView->StopMatching();
    roundView->StartRound();
    ResetDealCardsSequence();
    SetSeeButton(false, true);
    DisableTurn(false);
    gameplayButtonsView->HideButtons();
    sideshowView->ResetSideshow();
}

void TRO_GameplayScreenView::GameOver()
{
    RoundOver();
    setPotAmountTweener.Kill(true);
    gameplayButtonsView->ResetButtons();
}

void TRO_GameplayScreenView::Reset()
{
    GameOver();
    ResetCards();
    for (const Ref<TRO_PlayerView>& seat : std::as_const(playerViews))
        seat->SetPlayer(nullptr, {}, true);
}

void TRO_GameplayScreenView::ResetCards()
{
    // Opens the way for the next common card. A pending commonCardDelay is stopped as well, or it
    // would deal the old round's card onto the cleared table.
    hasDealtCommonCards = false;
    commonCardDelay.Stop();
    commonCardView->SetWinner({}, true);
    commonCardView->SetCard({});
    commonCardView->SetVisibility(false);
    for (const Ref<TRO_PlayerView>& seat : std::as_const(playerViews))
        seat->ResetCards(cardContainer);
}

void TRO_GameplayScreenView::ResetDealCardsSequence()
{
    // Finishes both sequences rather than abandoning them halfway, then drops the handles.
    // commonCardDelay is not touched here, so a common card still in its pause is dealt even
    // though the round has ended; only ResetCards or a new SetCommonCard deal cancels it.
    dealCardsSequence.Kill(true);
    dealCardsSequence = {};
    dealCommonCardsSequence.Kill(true);
    dealCommonCardsSequence = {};
}

} // namespace ostrel::tresko

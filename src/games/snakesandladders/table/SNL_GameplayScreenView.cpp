/*
 * Turns what the mediator reads from the server into changes on the table: the matching slots
 * while players gather, then the seats, pawns, dice, clock and at last the result. The join answer
 * comes first, because the start seats the players gathered in it, and turns are checked against
 * the table id that the start brings. The local player's number decides which seat an id belongs
 * to, so it is worked out again whenever the local id changes. Taps travel the other way, as
 * signals for the mediator, while the buttons follow one shared state. Heavier work is put off by
 * a frame through routines that a newer call replaces.
 */
#include "games/snakesandladders/table/SNL_GameplayScreenView.h"

#include "core/extensions/MVK_CurrencyExtensions.h"
#include "core/logging/MVK_Debug.h"
#include "core/model/MVK_IAppModel.h"
#include "core/requests/MVK_PanelSignals.h"
#include "core/services/MVK_IAudioService.h"
#include "core/signals/MVK_AppSignals.h"
#include "games/common/gameplay/Frames.h"
#include "games/common/gameplay/ScreenAhead.h"
#include "games/snakesandladders/model/SNL_Constants.h"
#include "games/snakesandladders/results/SNL_ResultPopupVo.h"

namespace ostrel::snakesandladders {

using namespace SNL_AudioConstants;
using Moment = SNL_TurnButtons::Moment;

namespace {

const QString Tag = "SNL_GameplayScreenMediator/GetPlayerNumber";

} // namespace

QString SNL_GameplayScreenView::MusicKey() const
{
    return GAMEPLAY_BGM;
}

void SNL_GameplayScreenView::OnCreate()
{
    SeatedGameplayScreenView::OnCreate();
    SetTileValues();
    // The result opens in the frame of the end; built while the game plays, it costs that frame nothing.
    games::BuildAhead(SNL_PanelConstants::SNL_PopupNames::RESULT_POPUP, this);
}

// Hands the same list of tiles to each seat, so the pawns of different players meet on shared
// tiles. Runs on creation and again with each join answer.
void SNL_GameplayScreenView::SetTileValues()
{
    const QList<SNL_TileView*> tiles = board->TileViews();
    for (const Ref<SNL_PlayerView>& seat : std::as_const(playersView))
        seat->SetTilesForPawns(tiles);
}

void SNL_GameplayScreenView::OnEnable()
{
    SeatedGameplayScreenView::OnEnable();
    Listen(myDiceButton->Clicked, &SNL_GameplayScreenView::OnMyDiceClick);
    Listen(mySkipButton->Clicked, &SNL_GameplayScreenView::OnMySkipClick);
    Listen(gameSignals->PlayerLeftOnWaiting, &SNL_GameplayScreenView::OnPlayerLeftOnWaiting);
    Listen(gameSignals->TurnTimerEnd, &SNL_GameplayScreenView::OnTurnTimerEnd);
    // Feeds further elapsed seconds into the function that OnUpdate calls frame by frame, so both
    // run down one clock. Before the start the timer is 0 and the call changes nothing.
    Listen(appSignals->UpdateInternal, &SNL_GameplayScreenView::UpdateGameDurationTimer);
    for (const Ref<SNL_PlayerView>& seat : std::as_const(playersView)) {
        Listen(seat->PlaySound, [this](const QString& key, double offset) { audioService->PlaySFX(key, offset); });
        // The seat only reports the tapped pawn; it is passed on as a request, and the pawn moves
        // when SetMovePawn brings the answer.
        Listen(seat->MovePawn, [this](const QString& pawnId) { MovePawnEvent.Dispatch(pawnId); });
    }
    SetUpdating(true);
}

void SNL_GameplayScreenView::OnUpdate(double deltaTime)
{
    if (startGameDuration)
        UpdateGameDurationTimer(deltaTime);
}

// Finds the seat from the last digit of the id, counted relative to the local player and to the
// number of players at the start. It does not compare the id with the player who sits there, and
// it relies on numberOfPlayersAtStart, which SetStartGame sets. Callers must expect null.
SNL_PlayerView* SNL_GameplayScreenView::GetPlayerView(const QString& playerId) const
{
    const auto index = SeatIndexOf(games::PlayerNumberOf(playerId, Tag), myPlayerNumber, numberOfPlayersAtStart,
                                   int(playersView.size()));
    if (!index) {
        MVK_Debug::LogErrorFormat("<SNL_GameplayScreenView/GetPlayerView> No seat for '{0}'", playerId);
        return nullptr;
    }
    return playersView[*index].Get();
}

void SNL_GameplayScreenView::SetJoinTable(const SNL_JoinTableResVo& join)
{
    SetTileValues();
    // Stored before the back button is decided, which depends on there being a join answer and no
    // start yet.
    joinTableVo = join;
    ShowBackButtonWhileWaiting();
    myPlayerId = join.myPlayerId;
    myPlayerNumber = games::PlayerNumberOf(myPlayerId, Tag);
    EnablePlayers(join.players);
    SetMatchingTime(join.matchingTimeout, false);
    // The colours follow the seats alone: set while the table fills, the start finds them in place.
    SetPlayerColor();
    if (join.myPlayerId.isEmpty())
        MVK_Debug::LogError("<SNL_GameplayScreenView/SetJoinTable> joinTableResVo.myPlayerId is null.");
}

void SNL_GameplayScreenView::ShowBackButtonWhileWaiting()
{
    // Also with others waiting: at a table of four they may wait until the search runs out, and one who leaves lets
    // those after move up a number.
    matchingView->ShowBackButton(joinTableVo && !startGameVo);
}

void SNL_GameplayScreenView::EnablePlayers(const QList<SNL_PlayerVo>& players)
{
    // A frame later, when the slots have been laid out.
    enablingPlayers.Stop();
    // The list is captured by value, since the caller's may have changed a frame later. With the
    // pending routine stopped first, two joins in one frame fill the slots once, from the later
    // list.
    enablingPlayers = Schedule(0, [this, players] {
        // Once the game has started, the slots are hidden for good and the seats show the players.
        if (startGameVo)
            return;
        const QList<Ref<games::MatchingPlayers>>& slots = matchingView->matchingPlayers;
        if (players.size() > slots.size())
            MVK_Debug::LogErrorFormat("<SNL_GameplayScreenView/InitializePlayersOnJoin> {0} players for {1} slots",
                                      players.size(), slots.size());
        // Bounded by the shorter list: with five players and four slots the fifth is logged above
        // and gets no slot. A player without an id is logged too, but still fills its slot.
        for (qsizetype i = 0; i < std::min(players.size(), slots.size()); ++i) {
            if (players[i].playerId.isEmpty())
                MVK_Debug::LogErrorFormat("<SNL_GameplayScreenView/InitializePlayersOnJoin> playerVo[{0}].playerId is "
                                          "null.",
                                          i);
            slots[i]->SetData(true, players[i].playerInfo.GetAvatarSprite(), players[i].playerInfo.GetName());
        }
        PrepareSeats(players);
    });
}

void SNL_GameplayScreenView::PrepareSeats(const QList<SNL_PlayerVo>& players)
{
    // Names and pictures set while the table fills cost the start's frame nothing: it finds them in place. Seated as
    // if the table started now; a seat that the start puts elsewhere is set again then.
    for (const SNL_PlayerVo& player : players) {
        // Uses the size of the present list, because numberOfPlayersAtStart is not set until the
        // start. That is also why GetPlayerView is not used here.
        const auto index = SeatIndexOf(games::PlayerNumberOf(player.playerId, Tag), myPlayerNumber, int(players.size()),
                                       int(playersView.size()));
        if (index)
            playersView[*index]->PreparePlayerInfo(player);
    }
}

void SNL_GameplayScreenView::ClearMatchingSlots()
{
    for (const Ref<games::MatchingPlayers>& slot : std::as_const(matchingView->matchingPlayers))
        slot->ClearData();
}

void SNL_GameplayScreenView::SetPlayerJoined(const SNL_PlayerVo& player)
{
    // Without a join answer there is no list to add to, so the newcomer is dropped.
    if (!joinTableVo)
        return;
    joinTableVo->players.append(player);
    ShowBackButtonWhileWaiting();
    if (joinTableVo->players.size() > 1)
        panelSignals->ClearLayer.Dispatch(MVK_PanelConstants::DialogLayer);
    // Passes the whole list, not just the newcomer, because the slots are filled again from the
    // first one.
    EnablePlayers(joinTableVo->players);
}

// The server numbers the remaining players anew, so the local player may come back with another
// id. If "PL2" becomes "PL1", myPlayerNumber goes from 2 to 1, and the seats must be worked out
// from that.
void SNL_GameplayScreenView::OnPlayerLeftOnWaiting(const SNL_LeaveWaitingTableResponseVo& answer)
{
    // EnablePlayers fills only as many slots as there are players. Going from three to two, the
    // third slot would keep showing the one who left if it were not cleared first.
    ClearMatchingSlots();
    if (!joinTableVo)
        joinTableVo.emplace();
    joinTableVo->players = answer.players;
    joinTableVo->myPlayerId = answer.newMyPlayerId;
    myPlayerId = answer.newMyPlayerId;
    myPlayerNumber = games::PlayerNumberOf(myPlayerId, Tag);
    EnablePlayers(answer.players);
    ShowBackButtonWhileWaiting();
}

// Closes the waiting phase and seats the players gathered in joinTableVo; with no join answer that
// list is empty. A replay shows every card at once, while a live start may leave unprepared cards
// for the next frame.
void SNL_GameplayScreenView::SetStartGame(const SNL_StartGameResVo& start, bool isReplay)
{
    buttons.On(Moment::GameStarted);
    ApplyButtons();
    panelSignals->ClearLayer.Dispatch(MVK_PanelConstants::DialogLayer);
    // From here a pending EnablePlayers returns without touching slots or seats, and SetTurn
    // accepts turns that carry this table's id.
    startGameVo = start;
    // A join answer without the player's id, or one that could not be read, leaves the start's to seat the table by.
    if (myPlayerId.isEmpty() && !start.myPlayerId.isEmpty()) {
        myPlayerId = start.myPlayerId;
        myPlayerNumber = games::PlayerNumberOf(myPlayerId, Tag);
    }
    matchingView->ShowBackButton(false);
    matchingView->ShowPlayersMatching(false);
    const QList<SNL_PlayerVo> players = joinTableVo ? joinTableVo->players : QList<SNL_PlayerVo>();
    // Must be set before the loop, since InitializePlayers looks up seats through GetPlayerView,
    // which counts with it.
    numberOfPlayersAtStart = int(players.size());
    QStringList late;
    for (const SNL_PlayerVo& player : players) {
        if (!InitializePlayers(player, isReplay))
            late.append(player.playerId);
    }
    ShowLateSeats(late);
    SetPlayerColor();
    roomCodeText->SetPlainText(start.tableId);
    winAmountText->SetPlainText(ToCurrency(start.winAmount));
    SetMatchingTime(start.startGameTimeOut, true);
    gameDurationTimer = appModel->ServerTime.GetTimeSpan(start.gameDurationTimeout);
    startGameDuration = true;
    // An elapsed time of 0 writes the clock at once without taking anything off: 600 seconds left
    // show as 10:00. If no time is left, the text stays as it was.
    UpdateGameDurationTimer(0);
    if (start.myPlayerId.isEmpty())
        MVK_Debug::LogError("<SNL_GameplayScreenView/SetStartGame> startGameResVo.myPlayerId is null.");
}

bool SNL_GameplayScreenView::InitializePlayers(const SNL_PlayerVo& player, bool withCard)
{
    SNL_PlayerView* seat = GetPlayerView(player.playerId);
    // An id without a seat counts as done, so that it is not put on the list of late seats;
    // GetPlayerView has already logged it.
    if (!seat)
        return true;
    seat->SetPlayerPawnsStartPosition();
    const bool isReady = withCard || seat->IsPreparedFor(player);
    seat->SetPlayerInfo(player, games::PlayerNumberOf(player.playerId, Tag), isReady);
    if (isReady)
        seat->ShowPlayer(true);
    // Starts with full lives. When a game under way is restored, SetOnGoingBoard writes the real
    // number over this.
    seat->SetPlayerLives(SNL_Seats::Lives);
    return isReady;
}

void SNL_GameplayScreenView::ShowLateSeats(const QStringList& playerIds)
{
    // The last to join comes with the start: its card is filled and shown in the next frame, which keeps the start's
    // own frame light. Seated at once, so that what comes in the meantime finds its pawns. A replay shows all at once.
    lateSeats.Stop();
    if (playerIds.isEmpty())
        return;
    lateSeats = games::InTheNextFrame(*this, [this, playerIds] {
        for (const QString& playerId : playerIds) {
            SNL_PlayerView* seat = GetPlayerView(playerId);
            // In the frame between, RemovePlayer may have emptied the seat or another player may
            // have taken it. As GetPlayerView goes by number alone, the full id is compared before
            // the card is shown.
            if (!seat || !seat->PlayerVo() || seat->PlayerId() != playerId)
                continue;
            seat->PreparePlayerInfo(*seat->PlayerVo());
            seat->ShowPlayer(true);
        }
    });
}

void SNL_GameplayScreenView::SetPlayerColor()
{
    const int chosen = appModel->PersistentData.selectedPawnId;
    // A stored choice outside the seats falls back to 0: with four seats, 3 is kept, while -1 and
    // 4 become 0.
    const int colour = chosen >= 0 && chosen < int(playersView.size()) ? chosen : 0;
    for (qsizetype seat = 0; seat < playersView.size(); ++seat)
        playersView[seat]->SetPlayerPawnColor(
            games::PawnColor(ColorOfSeat(int(seat), colour, int(playersView.size()))));
}

void SNL_GameplayScreenView::SetMatchingTime(const QString& deadline, bool isGameStart)
{
    const double seconds = appModel->ServerTime.GetTimeSpan(deadline);
    MVK_Debug::LogFormat("<SNL_GameplayScreenView/SetMatchingTimeout> MatchingTimeout: {0}", seconds);
    // A deadline that has already passed stops the countdown instead of starting one with no time
    // in it.
    if (seconds <= 0)
        matchingView->StopMatching();
    else if (isGameStart)
        matchingView->SetGameStartTimeout(seconds);
    else
        matchingView->SetMatchingTimeout(seconds);
}

void SNL_GameplayScreenView::UpdateGameDurationTimer(double elapsed)
{
    // Ends the countdown without a flag. A step from 0.01 to below zero still writes 0:00 once,
    // and later calls return here.
    if (gameDurationTimer <= 0)
        return;
    gameDurationTimer -= elapsed;
    gameDurationText->SetPlainText(games::GameClockText(gameDurationTimer));
}

// Restores score, lives and pawn positions for a game under way. The players must be seated first,
// as entries whose id finds no seat are skipped.
void SNL_GameplayScreenView::SetOnGoingBoard(const SNL_SetOngoingBoardVo& ongoing)
{
    for (const PlayersData& player : ongoing.setBoard) {
        SNL_PlayerView* seat = GetPlayerView(player.playerId);
        if (!seat)
            continue;
        seat->SetScore(player.score);
        seat->SetPlayerLives(player.lives);
        seat->SetPawnPosOnReconnect(player.pawnPos);
    }
}

void SNL_GameplayScreenView::SetTurn(const SNL_NextTurnResVo& next)
{
    const QString tableId = startGameVo ? startGameVo->tableId : QString();
    // Before the start the expected id is empty, so a turn that names a table is logged and
    // dropped before it can touch pawns or buttons.
    if (next.tableId != tableId) {
        MVK_Debug::LogErrorFormat("<SNL_GameplayScreenView/SetTurn> 'tableId' are not same.\n TableId:{0} | Received "
                                  "TableId: {1}",
                                  tableId, next.tableId);
        return;
    }
    // Every turn begins from settled pawns.
    gameSignals->CompleteTweens.Dispatch();
    // Worked out once, so that all seats get the same remaining time for this turn.
    const double secondsLeft = appModel->ServerTime.GetTimeSpan(next.turnTimeout);
    for (const Ref<SNL_PlayerView>& seat : std::as_const(playersView))
        seat->SetPlayerTurn(next, secondsLeft, myPlayerId);

    SNL_PlayerView* player = GetPlayerView(next.playerId);
    switch (next.GetCurrentAction()) {
    case TurnActions::pawnKill: {
        if (!next.killPawnId.contains('-')) {
            MVK_Debug::LogErrorFormat("<SNL_GameplayScreenView/SetTurn> No pawn to kill in '{0}'", next.killPawnId);
            break;
        }
        // Derives the owner from the pawn: "PW2-1" is cut at the dash to "PW2", loses its first
        // two characters and becomes "PL2". Without a dash there is no owner to find, hence the
        // check above.
        const QString killedId = "PL" + next.killPawnId.section('-', 0, 0).mid(2);
        SNL_PlayerView* killed = GetPlayerView(killedId);
        if (killed)
            killed->SetPawnKill(next.playerId, killedId, next.killPawnId, next.scores, puffObject);
        // The capturing player's seat is told as well, for the scores and the kill concern both
        // sides. When both ids lead to the same seat, it has been told already and must not play
        // the kill twice.
        if (player && player != killed)
            player->SetPawnKill(next.playerId, killedId, next.killPawnId, next.scores, puffObject);
        break;
    }
    case TurnActions::movePawn:
        if (IsMine(next.playerId))
            audioService->Vibrate();
        // Passed for every player's turn, not just the local one, so the buttons also follow when
        // the turn belongs to someone else.
        buttons.On(Moment::MoveTurn, IsMine(next.playerId));
        ApplyButtons();
        if (player)
            player->SetCanMovePawns(next.canMovePawns, IsMine(next.playerId));
        break;
    case TurnActions::rollDice:
        audioService->PlaySFX(TURN_CHANGE);
        if (IsMine(next.playerId))
            audioService->Vibrate();
        if (player)
            player->SetDefaultDice();
        buttons.On(Moment::RollTurn, IsMine(next.playerId));
        ApplyButtons();
        break;
    case TurnActions::none:
        break;
    }
}

void SNL_GameplayScreenView::SetRolledDice(const SNL_RolledDiceResVo& rolled)
{
    const QString tableId = startGameVo ? startGameVo->tableId : QString();
    if (rolled.tableId != tableId)
        MVK_Debug::LogErrorFormat("<SNL_GameplayScreenView/SetRolledDice> 'tableId' are not same.\n TableId:{0} | "
                                  "Received TableId: {1}",
                                  tableId, rolled.tableId);
    if (SNL_PlayerView* seat = GetPlayerView(rolled.playerId))
        seat->SetDice(rolled.dice, myPlayerId);
}

void SNL_GameplayScreenView::SetMovePawn(const SNL_MovePawnResVo& move)
{
    // Only the local player's own move changes the buttons; a move by another player leaves them
    // alone.
    if (IsMine(move.playerId)) {
        buttons.On(Moment::OwnMove);
        ApplyButtons();
    }
    if (SNL_PlayerView* seat = GetPlayerView(move.playerId))
        seat->SetMovePawns(move);
}

void SNL_GameplayScreenView::SetTurnSkipped(const SNL_TurnSkippedResVo& skipped)
{
    if (SNL_PlayerView* seat = GetPlayerView(skipped.playerId))
        seat->SetPlayerLives(skipped.lives);
}

void SNL_GameplayScreenView::SetGameEnded(const SNL_GameEndedResVo& result)
{
    for (const Ref<SNL_PlayerView>& seat : std::as_const(playersView))
        seat->ResetPlayer();
    // The popup opens in the next frame, so that its start does not add to the work of the end's frame.
    resultOpening.Stop();
    // Keeps its own copy of the result for the next frame. Should a second end arrive before then,
    // the first opening is stopped and only one popup opens.
    resultOpening = Schedule(0, [this, result] {
        panelSignals->ClearLayer.Dispatch(MVK_PanelConstants::DialogLayer);
        panelSignals->OpenPanel.Dispatch(std::make_shared<SNL_ResultPopupVo>(result));
    });
}

void SNL_GameplayScreenView::RemovePlayer(const QString& playerId)
{
    if (SNL_PlayerView* seat = GetPlayerView(playerId)) {
        // The pawns leave their tiles while the seat still has its player; the seat is hidden and
        // emptied after that.
        seat->RemovePlayersPawnsFromTiles();
        seat->ShowPlayer(false);
        seat->SetPlayerInfo(std::nullopt, 0, false);
    }
    // numberOfPlayersAtStart stays as it was, so those who remain keep their seats although the
    // list grows shorter.
    if (joinTableVo)
        joinTableVo->players.removeIf([&](const SNL_PlayerVo& player) { return player.playerId == playerId; });
}

// The one place where the state in buttons reaches the widgets. Each call of buttons.On in this
// class is followed by this one; without it the screen would keep the old state.
void SNL_GameplayScreenView::ApplyButtons()
{
    myDiceButton->SetInteractable(buttons.Dice());
    mySkipButton->SetInteractable(buttons.Skip());
}

void SNL_GameplayScreenView::OnMyDiceClick()
{
    MyDiceClickEvent.Dispatch();
    audioService->PlaySFX(ROLL_DICE);
    // The buttons change on the tap itself, without waiting for the server's roll to come back.
    buttons.On(Moment::DiceTapped);
    ApplyButtons();
    MVK_Debug::Log("<SNL_GameplayScreenView/OnMyDiceClick> myPlayerId: " + myPlayerId);
    // Seat 0 is the local player's, whatever number that player has.
    if (!playersView.isEmpty())
        playersView[0]->OnDiceClick();
}

void SNL_GameplayScreenView::OnMySkipClick()
{
    MySkipClickEvent.Dispatch();
    for (const Ref<SNL_PlayerView>& seat : std::as_const(playersView))
        seat->ResetPlayer();
    audioService->PlaySFX(MVK_AudioConstants::BUTTON_CLICK);
    buttons.On(Moment::SkipTapped);
    ApplyButtons();
}

// The local buttons follow the end of the turn's time at once, before the server announces the
// next turn.
void SNL_GameplayScreenView::OnTurnTimerEnd()
{
    buttons.On(Moment::RingRanOut);
    ApplyButtons();
}

} // namespace ostrel::snakesandladders

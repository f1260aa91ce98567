/*
 * Applies the events of a hand cricket table to the scene, from the wait for an opponent through
 * the innings to the result. Joins and departures while waiting fill the matching slots a frame
 * later; an innings' start sets up the seats but defers its texts. The handlers for balls, the
 * restored board, a removed player and the end therefore call ShowInningsTexts first, so that late
 * texts cannot overwrite newer ones. Seats are chosen by comparing player numbers with
 * myPlayerNumber, which has to follow the own id. Toss, OUT and confetti travel over gameSignals,
 * which the screen both feeds and listens to.
 */
#include "games/handcricket/table/HC_GameplayScreenView.h"

#include "core/extensions/MVK_CurrencyExtensions.h"
#include "core/extensions/MVK_StringExtensions.h"
#include "core/logging/MVK_Debug.h"
#include "core/model/MVK_IAppModel.h"
#include "core/requests/MVK_PanelSignals.h"
#include "core/services/MVK_IAudioService.h"
#include "core/services/MVK_ILocalizationService.h"
#include "core/signals/MVK_AppSignals.h"
#include "games/common/gameplay/Frames.h"
#include "games/common/gameplay/ScreenAhead.h"
#include "games/common/tables/SeatedTableRules.h"
#include "games/handcricket/model/HC_Constants.h"
#include "games/handcricket/play/HC_PlayRules.h"
#include "games/handcricket/results/HC_ResultPopupVo.h"
#include "platform/scene/Transform.h"

namespace ostrel::handcricket {

using namespace HC_AudioConstants;

namespace {

const QString Tag = "HC_GameplayScreenMediator/GetPlayerNumber";

} // namespace

QString HC_GameplayScreenView::MusicKey() const
{
    return GAMEPLAY_BGM;
}

void HC_GameplayScreenView::OnCreate()
{
    SeatedGameplayScreenView::OnCreate();
    // Built while the game plays, the result costs the frame that opens it nothing; a game left early gives it up.
    games::BuildAhead(HC_PanelConstants::HC_PopupNames::RESULT_POPUP, this);
}

void HC_GameplayScreenView::OnEnable()
{
    SeatedGameplayScreenView::OnEnable();
    Listen(runsPad->RunsButtonClickEvent, [this](int runs) { RunsButtonClickEvent.Dispatch(runs); });
    // The pick's time also runs out while the application is away.
    Listen(appSignals->UpdateInternal, [this](double seconds) { runsPad->UpdateTurnTimer(seconds); });
    // The signals from here to OnInningsStartDone are shared ones: the screen reacts to them
    // whoever dispatches them, its own child views included.
    Listen(gameSignals->PlayerLeftOnWaiting, &HC_GameplayScreenView::OnPlayerLeftOnWaiting);
    Listen(gameSignals->ShowOut, [this] { ShowOUTObject(true); });
    Listen(gameSignals->ShowConfetti, &HC_GameplayScreenView::OnShowConfetti);
    Listen(gameSignals->OnTossDone, &HC_GameplayScreenView::OnTossDone);
    // The end of the countdown is handled like the end of the toss: the texts are shown and the
    // play area opens. Both may come in one innings, which does no harm, since the texts are
    // written once and showing the area again changes nothing.
    Listen(gameSignals->OnInningsStartDone, &HC_GameplayScreenView::OnTossDone);
    Listen(tossEventView->OnTossDone, [this] { gameSignals->OnTossDone.Dispatch(); });
    Listen(tossEventView->PlaySound, [this](const QString& key) { audioService->PlaySFX(key); });
    // A seat does not touch the banner or the confetti itself. Its signal goes out through
    // gameSignals and comes back to the listeners above, while its sounds are played directly.
    for (const Ref<HC_PlayerView>& seat : std::as_const(playersView)) {
        Listen(seat->ShowOut, [this] { gameSignals->ShowOut.Dispatch(); });
        Listen(seat->ShowConfetti, [this] { gameSignals->ShowConfetti.Dispatch(); });
        Listen(seat->PlaySound, [this](const QString& key) { audioService->PlaySFX(key); });
        // The lambda below copies this plain pointer, because the loop's variable is a reference
        // that ends with its pass.
        HC_PlayerView* view = seat.Get();
        Listen(gameSignals->CompleteTweens, [view] { view->CompleteAllTweens(true); });
    }
}

int HC_GameplayScreenView::GetPlayerNumber(const QString& playerId)
{
    return games::PlayerNumberOf(playerId, Tag);
}

// Any valid number other than the own one leads to the second seat. With myPlayerNumber 2, "PL2"
// gives seat 0 and "PL1" gives seat 1, as would "PL7". An id without a number, or a scene with
// fewer than two seats, gives null, so callers have to check the result.
HC_PlayerView* HC_GameplayScreenView::GetPlayerView(const QString& playerId) const
{
    const int number = GetPlayerNumber(playerId);
    if (number == 0 || playersView.size() < 2) {
        MVK_Debug::LogErrorFormat("<HC_GameplayScreenView/GetPlayerView> No seat for '{0}'", playerId);
        return nullptr;
    }
    return (number == myPlayerNumber ? playersView[0] : playersView[1]).Get();
}

void HC_GameplayScreenView::SetJoinTable(const HC_JoinTableResVo& join)
{
    // Stored before the rest, because the back button is decided from this copy and SetMyPlayerId
    // writes the id into it.
    joinTableVo = join;
    ShowBackButtonWhileAlone();
    if (join.players.size() > 1)
        ShowVersus();
    if (join.myPlayerId.isEmpty())
        MVK_Debug::LogError("<HC_GameplayScreenView/SetJoinTable> joinTableResVo.myPlayerId is null.");
    else
        SetMyPlayerId(join.myPlayerId);
    InitializePlayersOnJoin(join.players);
    SetMatchingTime(join.matchingTimeout, false);
}

// Keeps the id, its number and the copy in the join answer in step. Seats are found by number
// while roles and limits are matched by id, so changing one alone would mix up the two players.
void HC_GameplayScreenView::SetMyPlayerId(const QString& playerId)
{
    myPlayerId = playerId;
    myPlayerNumber = GetPlayerNumber(playerId);
    if (joinTableVo)
        joinTableVo->myPlayerId = playerId;
}

void HC_GameplayScreenView::ShowBackButtonWhileAlone()
{
    matchingView->ShowBackButton(joinTableVo && joinTableVo->players.size() < 2);
}

void HC_GameplayScreenView::ShowVersus()
{
    vsObject->setVisible(true);
    // A call during the pop leaves the running tween alone instead of starting it again.
    if (!versus.IsActive())
        versus = Tween::Scale(this, vsObject, 1, PopSeconds).SetEase(Ease::InOutBack);
}

// A player who comes before the join answer is dropped, as there is no list yet to add to.
void HC_GameplayScreenView::SetPlayerJoined(const HC_PlayerVo& player)
{
    if (!joinTableVo)
        return;
    joinTableVo->players.append(player);
    ShowBackButtonWhileAlone();
    if (joinTableVo->players.size() > 1) {
        // A quit question still open has lost its point.
        panelSignals->ClearLayer.Dispatch(MVK_PanelConstants::DialogLayer);
        ShowVersus();
    }
    InitializePlayersOnJoin(joinTableVo->players);
}

void HC_GameplayScreenView::InitializePlayersOnJoin(const QList<HC_PlayerVo>& players)
{
    // A frame later, when the slots have been laid out.
    enablingPlayers.Stop();
    // Stopping the pending fill first means that the latest list wins. The list is captured by
    // value and outlives the caller's, whereas myPlayerNumber is read when the routine runs, so an
    // own id set in between still decides the slots.
    enablingPlayers = games::InTheNextFrame(*this, [this, players] {
        const QList<Ref<games::MatchingPlayers>>& slots = matchingView->matchingPlayers;
        if (slots.size() < 2)
            return;
        for (const HC_PlayerVo& player : players) {
            const int slot = GetPlayerNumber(player.playerId) == myPlayerNumber ? 0 : 1;
            slots[slot]->SetData(true, player.playerInfo.GetAvatarSprite(), player.playerInfo.GetName());
        }
    });
}

// Whoever stays may be renumbered: when "PL1" leaves, the waiting "PL2" can become "PL1". The new
// id therefore goes to this view, the join answer and the game model together, before the slots
// are filled again.
void HC_GameplayScreenView::OnPlayerLeftOnWaiting(const HC_LeaveWaitingTableResponseVo& answer)
{
    // Filling writes just the slots of listed players, so without this the one who left would stay
    // on show.
    for (const Ref<games::MatchingPlayers>& slot : std::as_const(matchingView->matchingPlayers))
        slot->ClearData();
    if (!joinTableVo)
        joinTableVo.emplace();
    joinTableVo->myPlayerId = answer.newMyPlayerId;
    myPlayerId = answer.newMyPlayerId;
    gameModel->MyPlayerId = answer.newMyPlayerId;
    myPlayerNumber = GetPlayerNumber(myPlayerId);
    joinTableVo->players = answer.players;
    InitializePlayersOnJoin(answer.players);
    ShowBackButtonWhileAlone();
}

// Chooses by the time left. A span of 0 or less, as when a return comes after the deadline, closes
// the overlay and the toss and opens the play area at once; otherwise the countdown of the
// innings' start or that of the matching runs.
void HC_GameplayScreenView::SetMatchingTime(const QString& time, bool isGameStart)
{
    const double seconds = std::max(appModel->ServerTime.GetTimeSpan(time), 0.0);
    MVK_Debug::LogFormat("<HC_GameplayScreenView/SetMatchingTimeout> MatchingTimeout: {0}", seconds);
    if (seconds <= 0) {
        matchingView->StopMatching();
        tossEventView->Hide();
        ShowInningsTexts();
        playableObject->setVisible(true);
    } else if (isGameStart) {
        matchingView->SetGameStartTimeout(seconds);
    } else {
        matchingView->SetMatchingTimeout(seconds);
    }
}

void HC_GameplayScreenView::ResetPlayers()
{
    for (qsizetype i = 0; i < playersView.size(); ++i)
        playersView[i]->ResetPlayer(int(i));
}

// Prepares the table for an innings, also when the one before has just ended. The texts wait, but
// roles, seats and the wicket total are set at once, because the restored board and the ball
// results read them.
void HC_GameplayScreenView::SetInningsStart(const HC_InningStartResVo& innings)
{
    // Those of the innings before go first.
    ShowInningsTexts();
    playableObject->setVisible(false);
    totalWicketCount = innings.totalWickets;
    // Balls are counted anew in each innings; a number kept from the last one would make
    // SetTurnResult take the first results for old ones.
    turnInPlay = 0;
    for (qsizetype i = 0; i < playersView.size(); ++i) {
        playersView[i]->ResetPlayer(int(i));
        // The last ball's hands end now, before its texts are cleared.
        playersView[i]->CompleteAllTweens(true);
    }
    // Comes after the tweens are completed, so that a banner raised by a finishing tween is hidden
    // as well.
    ShowOUTObject(false);
    runsPad->InteractableRunsButtons(false);
    timerObject->setVisible(innings.innings == 2);
    panelSignals->ClearLayer.Dispatch(MVK_PanelConstants::DialogLayer);
    // From here on ShowInningsTexts writes the new innings; the call at the top still had to find
    // the previous one.
    inningStartVo = innings;
    matchingView->ShowBackButton(false);
    if (joinTableVo) {
        for (const HC_PlayerVo& player : std::as_const(joinTableVo->players))
            InitializePlayers(player);
    }
    for (const PlayerRoles& player : innings.players) {
        HC_PlayerView* seat = GetPlayerView(player.playerId);
        if (!seat)
            continue;
        seat->SetPlayerRole(player.role);
        if (player.playerId == myPlayerId)
            tossEventView->SetTossResult(RoleOf(player.role));
    }
    tossEventView->setVisible(innings.innings == 1);
    // Laid out behind the toss or the start's countdown, after the frame in which the waiting players' slots are
    // filled, the texts do not weigh on the busy frames of the innings' start; whatever shows or changes them sooner
    // shows them first.
    hasInningsTexts = true;
    inningsTexts = games::InTheNextFrame(
        *this, [this] { ShowInningsTexts(); }, 2);
    // Has to stay last: when the time is already over it shows the texts immediately, which needs
    // both inningStartVo and hasInningsTexts to be set.
    SetMatchingTime(innings.startGameTimeout, true);
}

void HC_GameplayScreenView::ShowInningsTexts()
{
    // Taking the flag down here makes the texts appear once for each innings, so callers need not
    // ask whether they are due. A second run would empty the balls and put the scores of the
    // innings' start back over newer ones.
    if (!std::exchange(hasInningsTexts, false) || !inningStartVo)
        return;
    inningsTexts.Stop();
    const HC_InningStartResVo& innings = *inningStartVo;
    for (const Ref<HC_PlayerView>& seat : std::as_const(playersView)) {
        seat->ClearOversScore();
        seat->ShowName();
    }
    roomCodeText->SetPlainText(innings.tableId);
    winAmountText->SetText(ToCurrency(innings.winAmount));
    for (const PlayerRoles& player : innings.players) {
        HC_PlayerView* seat = GetPlayerView(player.playerId);
        if (!seat)
            continue;
        seat->SetPlayerScore(player.score, player.wickets);
        if (player.playerId == myPlayerId)
            localizationService->LocalizeText(
                playerRoleText, RoleOf(player.role) == HC_PlayerRole::Batsman ? "HC_Gameplay_011" : "HC_Gameplay_012");
    }
    SetInningsAndTargetScore(QString::number(innings.innings), innings.targetScore);
    SetWicketsAndBalls(QString::number(innings.totalWickets), QString::number(HC_Innings::MAX_BALL_COUNT));
}

void HC_GameplayScreenView::InitializePlayers(const HC_PlayerVo& player)
{
    HC_PlayerView* seat = GetPlayerView(player.playerId);
    if (!seat)
        return;
    seat->SetPlayer(player);
    seat->ShowPlayerOnTable(true);
}

// The first innings has no target and shows its own number. For any other count the target goes to
// both labels.
void HC_GameplayScreenView::SetInningsAndTargetScore(const QString& inningsCount, const QString& targetScore)
{
    if (inningsCount == u"1") {
        const QString heading =
            localizationService->GetText("HC_Gameplay_014") + localizationService->LocalizeNumber("1");
        localizationService->LocalizeText(inningsAndTargetScoreText, heading, false);
        return;
    }
    const QString target =
        localizationService->GetText("HC_Gameplay_013") + localizationService->LocalizeNumber(targetScore);
    localizationService->LocalizeText(targetScoreText, target, false);
    localizationService->LocalizeText(inningsAndTargetScoreText, target, false);
}

void HC_GameplayScreenView::SetWicketsAndBalls(const QString& wicketsCount, const QString& ballCount)
{
    wicketsLeftText->SetPlainText(wicketsCount);
    ballsLeftText->SetPlainText(ballCount);
}

// Restores the scores, balls and limits of an innings under way. It relies on SetInningsStart
// having run before, for totalWicketCount and for the roles by which the batsman is found.
void HC_GameplayScreenView::SetOnGoingBoard(const HC_SetOngoingGameVo& state)
{
    ShowInningsTexts();
    playableObject->setVisible(true);
    ShowOUTObject(false);
    ResetPlayers();
    // Each entry holds its own player's wickets; those left in the innings are the batsman's, as every ball shows
    // them, also to the bowler.
    const PlayersData* batting = nullptr;
    const PlayersData* own = nullptr;
    for (const PlayersData& player : state.setGame) {
        HC_PlayerView* seat = GetPlayerView(player.playerId);
        if (!seat) {
            MVK_Debug::LogErrorFormat("<HC_GameplayScreenView/SetOnGoingBoard> No seat for '{0}'", player.playerId);
            continue;
        }
        // The entry holds wickets left, but the seat shows wickets lost: of 3 in total with "2"
        // remaining, 1 is lost.
        const int lost = totalWicketCount - ToInt(player.remainingWickets);
        seat->SetPlayerScore(player.score, QString::number(lost));
        if (!player.oversScore.isEmpty())
            seat->SetOversData(player.oversScore);
        if (seat->PlayerRoleType() == HC_PlayerRole::Batsman)
            batting = &player;
        if (player.playerId != myPlayerId)
            continue;
        own = &player;
        runsPad->SetLimits(player.remainingRunsLimit);
    }
    // Without a batsman's entry the own one stands in, and with neither the counters stay as they
    // are. Each recorded ball takes one from MAX_BALL_COUNT, and a longer list stops at 0. Both
    // pointers point into the state's list, which lives through this call.
    if (const PlayersData* shown = batting ? batting : own)
        SetWicketsAndBalls(shown->remainingWickets,
                           QString::number(std::max(HC_Innings::MAX_BALL_COUNT - int(shown->oversScore.size()), 0)));
}

void HC_GameplayScreenView::SetTurn(const HC_TurnStartResVo& ball)
{
    const QString tableId = inningStartVo ? inningStartVo->tableId : QString();
    if (!inningStartVo || ball.tableId != tableId) {
        MVK_Debug::LogErrorFormat("<HC_GameplayScreenView/SetTurn> 'tableId' are not same.\n TableId:{0} | Received "
                                  "TableId: {1}",
                                  tableId, ball.tableId);
        return;
    }
    ShowInningsTexts();
    // Remembered so that SetTurnResult can tell the result of this ball from a replayed earlier
    // one.
    turnInPlay = ball.turnNo;
    audioService->Vibrate();
    // The last ball's tweens end before the banner is hidden and the seats are reset, so that
    // whatever they still bring up is cleared too.
    gameSignals->CompleteTweens.Dispatch();
    ShowOUTObject(false);
    ResetPlayers();
    runsPad->StartTurn(appModel->ServerTime.GetTimeSpan(ball.timeout));
    runsPad->SetLimits(ball.OwnLimits());
}

// Shows both picks and the counters of a finished ball. With ball 4 in play, the replayed result
// of ball 3 leaves the buttons usable, while the result of ball 4 locks them.
void HC_GameplayScreenView::SetTurnResult(const HC_TurnEndVo& ball)
{
    ShowInningsTexts();
    // Gathers the ids that count as players of this table, first from the join answer and then
    // from the innings, without duplicates. A record under any other id gets no seat.
    QStringList ids;
    if (joinTableVo) {
        for (const HC_PlayerVo& player : std::as_const(joinTableVo->players))
            ids.append(player.playerId);
    }
    if (inningStartVo) {
        for (const PlayerRoles& player : std::as_const(inningStartVo->players)) {
            if (!ids.contains(player.playerId))
                ids.append(player.playerId);
        }
    }
    // A return replays the last ball that ended after the one in play, which must keep its runs.
    if (ball.turnNo >= turnInPlay)
        runsPad->InteractableRunsButtons(false);
    // A result that tells no wickets yields nothing here, and the counters keep their values.
    if (const auto left = WicketsAndBallsAfter(ball, totalWicketCount))
        SetWicketsAndBalls(QString::number(left->wicketsLeft), QString::number(left->ballsLeft));
    for (const HC_SeatBall& part : SeatBallsOf(ball, myPlayerId, ids)) {
        if (HC_PlayerView* seat = part.seat < playersView.size() ? playersView[part.seat].Get() : nullptr)
            seat->SetTurnResult(part.record, part.seat, ball.turnNo, ball.isOut);
    }
}

void HC_GameplayScreenView::ShowOUTObject(bool isShow)
{
    // A tween still running would go on scaling the banner after it was hidden or set back to 0.
    outBanner.Kill();
    outObject->setVisible(isShow);
    Transform::SetScale(outObject, 0);
    if (isShow)
        outBanner = Tween::Scale(this, outObject, 1, PopSeconds).OnStart([this] { audioService->PlaySFX(OUT); });
}

void HC_GameplayScreenView::OnShowConfetti()
{
    confettiParticles->Play();
    audioService->PlaySFX(SIX_RUNS);
}

void HC_GameplayScreenView::SetGameEnded(const HC_GameEndedResVo& result)
{
    ShowInningsTexts();
    ResetPlayers();
    runsPad->InteractableRunsButtons(false);
    if (games::ChatPopupView* chat = chatTable->Popup())
        chat->CloseChatPopup(true);
    // The popup opens in the next frame, so that its start does not add to the work of the end's frame.
    resultOpening.Stop();
    // The result is copied into the routine, since the caller's reference may be gone by the next
    // frame. Stopping an opening that is still pending keeps a repeated end from opening two
    // popups.
    resultOpening = games::InTheNextFrame(*this, [this, result] {
        panelSignals->ClearLayer.Dispatch(MVK_PanelConstants::DialogLayer);
        panelSignals->OpenPanel.Dispatch(std::make_shared<HC_ResultPopupVo>(result));
    });
}

void HC_GameplayScreenView::RemovePlayer(const QString& playerId)
{
    ShowInningsTexts();
    if (HC_PlayerView* seat = GetPlayerView(playerId)) {
        seat->ShowPlayerOnTable(false);
        seat->SetPlayer(std::nullopt);
    }
    // SetInningsStart seats whoever is in this list, so a player left in it would return to the
    // table with the next innings.
    if (joinTableVo)
        joinTableVo->players.removeIf([&](const HC_PlayerVo& player) { return player.playerId == playerId; });
}

} // namespace ostrel::handcricket

/*
 * Drives one seat at the table: its card, die, turn ring, score and pawns. The gameplay screen
 * pushes server events in through the setters, while taps, sounds and pawn moves go out as
 * signals. A roll, its tween and the list of the turn's dice are shared by most die methods:
 * DiceAnimation tumbles, the roll decides what comes next, and ShowRollEnd puts up the face.
 * Player info must be set before turns, dice or moves, since these match the event's player id or
 * pawn id against the ones kept here.
 */
#include "games/snakesandladders/seats/SNL_PlayerView.h"

#include "core/logging/MVK_Debug.h"
#include "games/common/effects/SlowChange.h"
#include "games/snakesandladders/board/SNL_PawnColors.h"
#include "games/snakesandladders/model/SNL_Constants.h"
#include "platform/scene/Transform.h"
#include "ui/base/Painted.h"

namespace ostrel::snakesandladders {

namespace {

// Filled with the player number and the pawn's place counted from 1: the first pawn of player 2 is
// "PW2-1". Later calls compare whole ids, so the form has to match the ids in the server's events.
const QString PAWN_ID = "PW{0}-{1}";

} // namespace

void SNL_PlayerView::OnCreate()
{
    Listen(card->profileButton->Clicked, [this] {
        if (playerVo)
            ProfileClickEvent.Dispatch();
    });
    for (const Ref<SNL_PawnView>& pawn : std::as_const(pawns)) {
        // Copied into the handler by value, because the loop variable is gone by the time a tap
        // arrives.
        SNL_PawnView* tapped = pawn.Get();
        Listen(pawn->PawnClick, [this, tapped] { OnPawnClick(tapped); });
        Listen(pawn->PawnMoved, [this] { OnPlayerMoved(); });
        Listen(pawn->PlaySound, [this](const QString& key) { PlaySound.Dispatch(key, 0); });
    }
    SetUpdating(true);
    // The card is filled while the players gather and shown as the game starts, in a frame of its own work.
    Painted::PaintAhead(playerLayoutObject.Get());
}

void SNL_PlayerView::SetPlayerPawnsStartPosition()
{
    for (const Ref<SNL_PawnView>& pawn : std::as_const(pawns))
        pawn->SetPawnStartPosition();
}

void SNL_PlayerView::SetPlayerInfo(const std::optional<SNL_PlayerVo>& player, int playerNumber, bool withCard)
{
    playerVo = player;
    if (!player) {
        // An empty seat holds nobody's card, so IsPreparedFor says no until the next
        // PreparePlayerInfo.
        preparedFor.reset();
        return;
    }
    playerId = player->playerId;
    for (qsizetype i = 0; i < pawns.size(); ++i)
        pawns[i]->SetIdentity(Format(PAWN_ID, playerNumber, i + 1), playerId);
    // Without the card, the ids are in place for play and the name and picture are left to a
    // separate PreparePlayerInfo call.
    if (withCard)
        PreparePlayerInfo(*player);
}

void SNL_PlayerView::PreparePlayerInfo(const SNL_PlayerVo& player)
{
    preparedFor = CardOf(player);
    card->usernameText->SetPlainText(player.playerInfo.GetName());
    card->userProfilePic->SetSource(player.playerInfo.GetAvatarSprite());
    for (const Ref<Picture>& picture : std::as_const(resultPictures))
        picture->SetSource(player.playerInfo.GetAvatarSprite());
}

void SNL_PlayerView::SetPlayerPawnColor(games::PawnColor color)
{
    // The new colour is stored and the old one compared in one step. The first call finds no old
    // colour and so does paint.
    if (std::exchange(shownColor, color) == color)
        return;
    card->SetColor(games::SeatColorOf(color));
    for (const Ref<SNL_PawnView>& pawn : std::as_const(pawns))
        pawn->SetPawnColor(color);
    for (const Ref<QQuickItem>& base : std::as_const(pawnBaseImages))
        base->setProperty("color", SNL_PawnColors::GetPawnBaseColor(int(color)));
}

void SNL_PlayerView::SetTilesForPawns(const QList<SNL_TileView*>& tiles)
{
    for (const Ref<SNL_PawnView>& pawn : std::as_const(pawns))
        pawn->SetTiles(tiles);
}

void SNL_PlayerView::ShowPlayer(bool shown)
{
    playerLayoutObject->setVisible(shown);
}

void SNL_PlayerView::SetPlayerTurn(const SNL_NextTurnResVo& next, double secondsLeft, const QString& myPlayerId)
{
    // The empty check keeps a seat without an id from matching a turn that names no player.
    if (next.playerId == playerId && !playerId.isEmpty()) {
        // Must come before the reset: a roll still under way is finished here with its value and
        // added to the turn's dice, while Reset sets the value back to 0.
        StopDiceAnimation(true);
        roll.Reset();
        card->dice->setVisible(true);
        MVK_Debug::LogFormat("<SNL_PlayerView/SetPlayerTurn> TurnTimeout: {0}", secondsLeft);
        // The ring runs out half a second before the deadline: 10 seconds left give 9.5, and 0.3
        // left give 0 rather than a negative time.
        const double turnTimeout = std::max(secondsLeft - 0.5, 0.0);
        ring.Start(turnTimeout);
        card->timerImage->SetFillAmount(1);
        // The countdown sound follows the local player's own turn; at another seat it is started
        // with no time.
        countdown.Start(playerId == myPlayerId ? turnTimeout : 0);
    } else {
        // When the turn is another player's, the dice gathered here are cleared. A further turn of
        // the same player does not pass this way, so a second roll joins the first on the card.
        ResetPlayer();
        countdown.Stop();
    }
    if (!IsSeated())
        MVK_Debug::LogError("<SNL_PlayerView/SetPlayerTurn> nextTurnResVo.playerId is null.");
}

void SNL_PlayerView::SetDefaultDice()
{
    card->dice->SetValue(0);
    card->dice->SetTumble(0);
}

void SNL_PlayerView::OnDiceClick()
{
    MVK_Debug::Log("<SNL_PlayerView/OnDiceClick>");
    DiceAnimation(DICE_ROLL_DURATION, DICE_ROLL_LOOP);
}

void SNL_PlayerView::SetDice(int dice, const QString& myPlayerId)
{
    // A refused value leaves the roll as it was. The roll reads 0 as "not known yet", so a stored
    // value has to be a real face.
    if (!games::Die::IsFace(dice)) {
        MVK_Debug::LogErrorFormat("<SNL_PlayerView/SetDice> A die has no face {0}", dice);
        return;
    }
    roll.SetValue(dice);
    // The local player's die already tumbles from OnDiceClick, so the value is just stored and the
    // running cycle picks it up at its end. Another player's die starts to tumble here, with the
    // value known. If the local die is not rolling, no cycle would show the value, so it is put up
    // at once.
    if (playerId != myPlayerId) {
        PlaySound.Dispatch(SNL_AudioConstants::ROLL_DICE, 0);
        DiceAnimation(DICE_ROLL_DURATION, DICE_ROLL_LOOP);
    } else if (!roll.IsRolling()) {
        SetDiceImage(dice);
    }
}

void SNL_PlayerView::DiceAnimation(double duration, int loops)
{
    games::Die* die = card->dice;
    // Older tweens are ended first, or two of them would work on the same die.
    diceSequence.Kill();
    dicePunch.Kill();
    die->setVisible(true);
    // Begin keeps a value that is already stored, so a roll started by SetDice ends after one
    // cycle.
    roll.Begin();
    dicePunch = Tween::PunchScale(this, die, 1, duration, 1, 1);
    // One cycle tumbles the die through its faces `loops` times.
    die->SetTumble(loops);
    // Runs from `loops` down to 0. With 0.75 seconds a cycle, a value that arrives after 1 second
    // is shown at 1.5, when the second cycle ends.
    diceSequence =
        Tween::Property(this, die, "tumble", 0, duration).SetEase(Ease::Linear).OnComplete([this, duration, loops] {
            // Both handles are emptied before the outcome is asked for, because a new cycle stores
            // its own tweens in them.
            diceSequence = {};
            dicePunch.Kill();
            dicePunch = {};
            Transform::SetScale(card->dice, 1);
            const SNL_DiceRoll::Next next = roll.CycleEnded();
            if (next == SNL_DiceRoll::Next::RollAgain)
                DiceAnimation(duration, loops);
            else
                ShowRollEnd(next);
        });
}

void SNL_PlayerView::StopDiceAnimation(bool complete)
{
    const bool wasRolling = roll.IsRolling();
    // A cut cycle ends the roll rather than starting another.
    for (Tween* tween : {&diceSequence, &dicePunch}) {
        const Tween running = std::exchange(*tween, {});
        running.Kill(false);
    }
    Transform::SetScale(card->dice, 1);
    card->dice->SetTumble(0);
    // Several events stop the die, often when it is already still. Showing a value also appends it
    // to the turn's dice, so without this check the same roll would be listed again.
    if (wasRolling) {
        const SNL_DiceRoll::Next next = roll.Stop();
        // When not completing, the roll ends but the face and the turn's dice stay as they are.
        if (complete)
            ShowRollEnd(next);
    }
}

void SNL_PlayerView::ShowRollEnd(SNL_DiceRoll::Next next)
{
    // The default face is put up without an entry in the turn's dice.
    if (next == SNL_DiceRoll::Next::ShowValue)
        SetDiceImage(roll.Value());
    else
        SetDefaultDice();
}

void SNL_PlayerView::SetDiceImage(int dice)
{
    card->dice->SetTumble(0);
    card->dice->SetValue(dice);
    SetOccurredDiceValue(dice);
}

void SNL_PlayerView::SetOccurredDiceValue(int dice)
{
    // The slots fill from the first: after a 6 and a 4, with three slots, the first two show 6 and
    // 4 and the third is hidden. Values beyond the last slot stay in the list without being shown.
    occurredDiceValue.append(dice);
    const QList<Ref<games::Die>>& slots = card->occuredDice;
    for (qsizetype i = 0; i < slots.size(); ++i) {
        const bool shown = i < occurredDiceValue.size();
        slots[i]->setVisible(shown);
        if (shown)
            slots[i]->SetValue(occurredDiceValue[i]);
    }
}

void SNL_PlayerView::ClearOccurredDice()
{
    occurredDiceValue.clear();
    for (const Ref<games::Die>& slot : std::as_const(card->occuredDice)) {
        slot->setVisible(false);
        slot->SetValue(0);
    }
}

void SNL_PlayerView::ResetPlayer()
{
    ring.Stop();
    card->timerImage->SetFillAmount(0);
    // Cut without showing a value, since the die is hidden and the list emptied just below.
    StopDiceAnimation(false);
    roll.Reset();
    card->dice->setVisible(false);
    ClearOccurredDice();
}

void SNL_PlayerView::StopTimer()
{
    ring.Stop();
    countdown.Stop();
    card->timerImage->SetFillAmount(0);
}

void SNL_PlayerView::SetCanMovePawns(const QStringList& pawnIds, bool isLocalPlayers)
{
    // Finishes a tumbling die first, so that the player sees the value before choosing a pawn.
    StopDiceAnimation(true);
    for (const Ref<SNL_PawnView>& pawn : std::as_const(pawns)) {
        if (pawnIds.contains(pawn->PawnId()))
            pawn->HighlightPawns(isLocalPlayers);
    }
}

void SNL_PlayerView::OnPawnClick(SNL_PawnView* tapped)
{
    // One tap settles the choice, so the highlight goes from the other pawns as well.
    for (const Ref<SNL_PawnView>& pawn : std::as_const(pawns))
        pawn->StopPawnScaleAnimation();
    StopTimer();
    if (tapped)
        MovePawn.Dispatch(tapped->PawnId());
}

SNL_PawnView* SNL_PlayerView::PawnNumbered(const QString& pawnId) const
{
    // Pawn numbers count from 1 and the list from 0, so pawn 3 is at index 2. A number outside the
    // list is logged and gives null, which the caller must check.
    const int number = games::PlayerNumberOf(pawnId, "SNL_GameplayScreenMediator/GetPawnNumber");
    if (number < 1 || number > pawns.size()) {
        MVK_Debug::LogErrorFormat("<SNL_PlayerView/SetMovePawns> No pawn '{0}' at this seat", pawnId);
        return nullptr;
    }
    return pawns[number - 1].Get();
}

void SNL_PlayerView::SetMovePawns(const SNL_MovePawnResVo& move)
{
    // Kept before the pawn sets off, because OnPlayerMoved takes the score from it when the pawn
    // reports its move. It is stored for other players' moves too, which is why the id is compared
    // again there.
    movePawnResVo = move;
    for (const Ref<SNL_PawnView>& pawn : std::as_const(pawns))
        pawn->StopPawnScaleAnimation();
    if (move.playerId != playerId)
        return;
    if (SNL_PawnView* pawn = PawnNumbered(move.pawnId))
        pawn->SetMovePawn(move);
}

void SNL_PlayerView::OnPlayerMoved()
{
    // Runs when a pawn reports its move, so the new score appears then and not when the server's
    // message comes.
    StopDiceAnimation(true);
    ClearOccurredDice();
    if (movePawnResVo.playerId == playerId)
        SetScore(movePawnResVo.score);
}

void SNL_PlayerView::SetPawnKill(const QString& killerId, const QString& killedId, const QString& pawnId,
                                 const QStringList& scores, QQuickItem* puffObject)
{
    // The scores are in player number order: player 2 reads the entry at index 1. A number below 1
    // or past the end gives nothing, and the score on show stays.
    const auto entry = [&](const QString& id) -> std::optional<QString> {
        const int number = games::PlayerNumberOf(id, "SNL_PlayerView/GetPlayerNumber");
        return number >= 1 && number <= scores.size() ? std::optional(scores[number - 1]) : std::nullopt;
    };
    if (killerId == playerId && entry(killerId))
        SetScore(*entry(killerId));
    if (killedId == playerId && entry(killedId))
        SetScore(*entry(killedId));
    // Called for a seat whether or not it was hit; the full pawn id picks out the pawn to send
    // off.
    for (const Ref<SNL_PawnView>& pawn : std::as_const(pawns)) {
        if (pawn->PawnId() == pawnId)
            pawn->KillPawn(puffObject);
    }
}

void SNL_PlayerView::SetPawnPosOnReconnect(const QList<PawnPos>& positions)
{
    // Entries are paired with pawns by place, and the id must agree as well; one in another order
    // is passed over. The shorter list sets the end.
    for (qsizetype i = 0; i < std::min(positions.size(), pawns.size()); ++i) {
        const PawnPos& position = positions[i];
        if (position.pawnId != pawns[i]->PawnId())
            continue;
        // Both ends are allowed, 0 and the last tile. A position outside them is logged and that
        // pawn is left alone, while the rest are still placed.
        if (position.pos < 0 || position.pos > SNL_Board::LastTile) {
            MVK_Debug::LogErrorFormat("<SNL_PlayerView/SetPawnPosOnReconnect> '{0}' on no tile {1}", position.pawnId,
                                      position.pos);
            continue;
        }
        pawns[i]->SetPawnPosOnReconnection(position.pos);
    }
}

void SNL_PlayerView::RemovePlayersPawnsFromTiles()
{
    for (const Ref<SNL_PawnView>& pawn : std::as_const(pawns)) {
        pawn->RemovePawns();
        pawn->setVisible(false);
    }
}

void SNL_PlayerView::SetPlayerLives(int remaining)
{
    for (const Ref<SNL_PawnView>& pawn : std::as_const(pawns))
        pawn->StopPawnScaleAnimation();
    // A negative count leaves the lives on the card unchanged, though the highlights are already
    // off.
    if (remaining < 0) {
        MVK_Debug::LogError("<SNL_PlayerView/SetPlayerLives> 'remainingLifeCount' is less than zero.");
        return;
    }
    // With 2 remaining, the lives at index 0 and 1 are shown and the later ones hidden.
    for (qsizetype i = 0; i < card->lives.size(); ++i)
        card->lives[i]->setVisible(i < remaining);
}

void SNL_PlayerView::SetScore(const QString& score)
{
    scoreText->SetPlainText(score);
}

void SNL_PlayerView::UpdateTimer(double elapsed)
{
    if (ring.Advance(elapsed))
        gameSignals->TurnTimerEnd.Dispatch();
    // Checked after the advance, so a ring that has just ended is emptied in the same call. The
    // step goes back to -1 so that the next turn paints its first fill at once.
    if (!ring.IsRunning()) {
        card->timerImage->SetFillAmount(0);
        shownStep = -1;
    } else if (const qint64 step = games::SlowChangeStep(); std::exchange(shownStep, step) != step) {
        // Each new fill paints the ring and draws the window again: only in the steps of the slow changes.
        card->timerImage->SetFillAmount(ring.Fill());
        // The colour follows the share of time used: a fill of 0.25 asks for the colour at 0.75.
        card->timerImage->SetTint(games::TimerColor(1 - ring.Fill()));
    }
    // The cue gives the place in the clip to start from, which goes out with the sound's key.
    if (const auto offset = countdown.Advance(elapsed))
        PlaySound.Dispatch(SNL_AudioConstants::TURN_TIMER_COUNTDOWN, *offset);
}

} // namespace ostrel::snakesandladders

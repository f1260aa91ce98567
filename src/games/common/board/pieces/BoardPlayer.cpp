/*
 * Spreads each request over the player's pawns, its base and its seat. Pawns and base react with
 * or without a seat; calls meant for the seat do nothing while there is none. `EnableTurnEffect`
 * and `EndTurn` are the two ends of a turn, and `EndTurn` can be called at any time.
 */
#include "games/common/board/pieces/BoardPlayer.h"

#include "platform/scene/Transform.h"

namespace ostrel::games {
namespace {

void ShowEffect(QQuickItem* effect, bool on, QPointF worldPosition)
{
    // Moved just when it is shown, so a call that hides it may leave the position out.
    if (on)
        Transform::SetWorldPosition(effect, worldPosition);
    effect->setVisible(on);
}

} // namespace

void BoardPlayer::AssignSeat(PlayerSeat* seat)
{
    // Null leaves the player without a seat.
    Seat = seat;
    if (seat)
        seat->PlayerId = PlayerId;
}

void BoardPlayer::SetSeated(bool seated)
{
    for (Pawn* pawn : std::as_const(pawns))
        pawn->setVisible(seated);
    if (Seat)
        Seat->setVisible(seated);
    // A player who leaves in the middle of a turn must not go on glowing or take presses. The
    // timer and the dice are left to `EndTurn`.
    if (!seated) {
        DisableTurnEffect();
        DisablePawnsHighlightEffect();
    }
}

void BoardPlayer::RemovePawnListeners()
{
    // This takes away the listeners of `BoardInput::SetPawns` as well, so presses go unreported
    // until that is called again.
    for (Pawn* pawn : std::as_const(pawns))
        pawn->pawnButton->Clicked.RemoveAllListeners();
}

void BoardPlayer::SetPawnColor(PawnColor color)
{
    for (Pawn* pawn : std::as_const(pawns))
        pawn->SetPawnColor(color);
}

void BoardPlayer::SetPlayerLives(int count)
{
    // Kept also without a seat. `AssignSeat` does not pass the number on to a seat that comes
    // later.
    PlayerLives = count;
    if (Seat)
        Seat->SetLives(count);
}

void BoardPlayer::EnableTurnEffect()
{
    // The die needs a seat to show on, but the base glows without one.
    EnableAndDiableDice(true);
    PlayerBaseHome->BaseFadeInEffect();
}

void BoardPlayer::DisableTurnEffect()
{
    PlayerBaseHome->StopFadeEffect();
}

void BoardPlayer::EndTurn()
{
    StopTimer();
    DisableTurnEffect();
    DisablePawnsHighlightEffect();
    EnableAndDiableDice(false);
    OffOccuredDice();
    ChangeTimerImage(false);
}

void BoardPlayer::Highlight(const QString& pawnId)
{
    for (Pawn* pawn : std::as_const(pawns)) {
        // An id of another player's pawn matches none here and changes nothing. Pawns highlighted
        // before stay so until `DisablePawnsHighlightEffect`.
        if (pawn->Id() == pawnId)
            pawn->SetMovable(true);
    }
}

void BoardPlayer::DisablePawnsHighlightEffect()
{
    for (Pawn* pawn : std::as_const(pawns))
        pawn->SetMovable(false);
}

Routine BoardPlayer::StartDiceAnimation(int diceValue, double speed)
{
    // The animation is started as the seat's own routine, and this one waits for it. Without a
    // seat it ends at once.
    if (Seat)
        co_await Seat->StartRoutine(Seat->DiceAnimation(diceValue, speed));
}

void BoardPlayer::SetPawnKill(bool on, QPointF worldPosition)
{
    ShowEffect(PawnKill, on, worldPosition);
}

void BoardPlayer::SetPawnRespawn(bool on, QPointF worldPosition)
{
    ShowEffect(PawnRespawn, on, worldPosition);
}

void BoardPlayer::SetPlayerUsername(const QString& name)
{
    if (Seat)
        Seat->SetUsername(name);
}

void BoardPlayer::SetPlayerProfilePic(const QUrl& picture)
{
    if (Seat)
        Seat->SetUserProfilePic(picture);
}

void BoardPlayer::SetPlayerInfo(const MVK_PlayerInfoVo& info)
{
    if (Seat)
        Seat->PlayerInfoVo = info;
}

void BoardPlayer::PlayerLeftAnimation(bool on)
{
    if (Seat)
        Seat->PlayPlayerLeftAnimation(on);
}

void BoardPlayer::EnableAndDiableDice(bool show)
{
    if (Seat)
        Seat->SetDiceShown(show);
}

void BoardPlayer::UpdateDice(const QList<int>& values)
{
    if (Seat)
        Seat->ShowDice(values);
}

void BoardPlayer::OffOccuredDice()
{
    // An empty list takes all rolled dice away, where `RemoveOccuredDice` names one value.
    if (Seat)
        Seat->ShowDice({});
}

void BoardPlayer::RemoveOccuredDice(int value)
{
    if (Seat)
        Seat->RemoveOccuredDiceValue(value);
}

void BoardPlayer::StartTimer(double seconds)
{
    if (Seat)
        Seat->SetTimer(seconds);
}

void BoardPlayer::StopTimer()
{
    if (Seat)
        Seat->EndTimer();
}

void BoardPlayer::ChangeTimerImage(bool on)
{
    // Set directly on the seat, and independent of whether the timer runs.
    if (Seat)
        Seat->changeTimer = on;
}

} // namespace ostrel::games

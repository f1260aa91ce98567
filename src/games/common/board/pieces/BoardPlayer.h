#pragma once

#include "games/common/board/pieces/BoardCell.h"
#include "games/common/board/pieces/Pawn.h"
#include "games/common/board/seat/PlayerSeat.h"

namespace ostrel::games {

/// One of the board's four players: its pawns and base, and the way to its seat. Until it has a seat, what would show
/// there is passed over.
class BoardPlayer : public SceneObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(BoardPlayerBase)
    Q_PROPERTY(QString playerId MEMBER PlayerId NOTIFY playerIdChanged REQUIRED)
    SCENE_REF_AS(BaseCell, PlayerBaseHome, playerBaseHome)
    SCENE_REF_AS(QQuickItem, PawnKill, pawnKill)
    SCENE_REF_AS(QQuickItem, PawnRespawn, pawnRespawn)
    SCENE_LIST(Pawn, pawns)

public:
    QString PlayerId;
    Ref<PlayerSeat> Seat;
    int PlayerLives = 3;
    /// Asks for the pawns to be taken off their cells.
    Signal<> OnDisableSeat;

    using SceneObject::SceneObject;

    void AssignSeat(PlayerSeat* seat);
    /// Show and hide the pawns and the seat.
    void EnableSeat() { SetSeated(true); }
    void DisableSeat() { SetSeated(false); }
    void DisablePawns() { OnDisableSeat.Dispatch(); }
    void RemovePawnListeners();
    void SetPawnColor(PawnColor color);

    void SetPlayerUsername(const QString& name);
    void SetPlayerProfilePic(const QUrl& picture);
    void SetPlayerInfo(const MVK_PlayerInfoVo& info);
    /// Sets `PlayerLives` too.
    void SetPlayerLives(int count);
    void PlayerLeftAnimation(bool on);

    /// Shows the die and lets the base glow. Disabling leaves the die as it is.
    void EnableTurnEffect();
    void DisableTurnEffect();
    /// Takes away every sign of a turn: the timer, the glow, the highlights and the dice.
    void EndTurn();
    /// Takes a list of records that name a `pawn`.
    void EnablePawnsHighlightEffect(const auto& canMovePawns)
    {
        for (const auto& entry : canMovePawns)
            Highlight(entry.pawn);
    }
    void DisablePawnsHighlightEffect();

    void EnableAndDiableDice(bool show);
    /// Ends when the die lies still and has joined the rolled dice.
    Routine StartDiceAnimation(int diceValue, double speed);
    void UpdateDice(const QList<int>& values);
    void OffOccuredDice();
    void RemoveOccuredDice(int value);

    void StartTimer(double seconds);
    void StopTimer();
    /// True while the turn waits for a move, false while it waits for a roll.
    void ChangeTimerImage(bool on);

    void SetPawnKill(bool on, QPointF worldPosition = {});
    void SetPawnRespawn(bool on, QPointF worldPosition = {});

Q_SIGNALS:
    void playerIdChanged();

private:
    void SetSeated(bool seated);
    void Highlight(const QString& pawnId);
};

} // namespace ostrel::games

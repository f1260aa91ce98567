#pragma once

#include "core/views/MVK_EventView.h"
#include "games/common/board/rules/PawnColor.h"
#include "games/snakesandladders/board/SNL_BoardRules.h"
#include "games/snakesandladders/model/SNL_GameSignals.h"
#include "games/snakesandladders/protocol/SNL_Records.h"
#include "platform/routines/Routine.h"
#include "platform/tween/Tween.h"
#include "ui/buttons/Button.h"
#include "ui/pictures/Picture.h"
#include "ui/text/Label.h"

#include <QPointer>

namespace ostrel::snakesandladders {

class SNL_TileView;

/// One pawn of a seat. It walks the path that the server sent, climbs, slides, and goes home when it is killed.
class SNL_PawnView : public MVK_EventView {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(ostrel::Picture, pawnImage)
    SCENE_REF(ostrel::Button, pawnButton)
    SCENE_REF(QQuickItem, pawnCountObject)
    SCENE_REF(ostrel::Label, pawnCountText)

public:
    static constexpr double PAWN_MOVE_DURATION = 0.15;
    static constexpr double PAWN_JUMP_POWER = 50;
    static constexpr int PAWN_JUMP_COUNT = 1;
    static constexpr double PAWN_MOVE_ON_LADDER_OR_SNAKE_DURATION = 0.5;
    static constexpr double PAWN_SCALE_DURATION = 0.75;

    /// Tapped while it may move; the seat stops the others and sends the move.
    Signal<> PawnClick;
    /// A move has ended on its tile.
    Signal<> PawnMoved;
    /// Sounds, by their key, for the seat to play.
    Signal<QString> PlaySound;

    using MVK_EventView::MVK_EventView;

    const QString& PawnId() const { return pawnId; }
    const QString& PlayerId() const { return playerId; }
    int CurrentTile() const { return currentTile; }
    void SetIdentity(const QString& newPawnId, const QString& newPlayerId);
    void SetTiles(const QList<SNL_TileView*>& tiles);
    /// Its place off the board, where it stands now.
    void SetPawnStartPosition();

    void SetPawnColor(games::PawnColor color);
    /// Pulses; only the local player's pawns take a tap.
    void HighlightPawns(bool isLocalPlayers);
    void StopPawnScaleAnimation();

    void SetMovePawn(const SNL_MovePawnResVo& move);
    void KillPawn(QQuickItem* puffObject);
    void SetPawnPosOnReconnection(int pos);
    void RemovePawns();

    void SetPawnCountAndImage(bool show, const QString& text);
    /// Finishes the move, kill and highlight at once, or drops them.
    void CompleteAllTweens(bool complete);
    /// Set by its tile: the place and size of its spot, and its order among the pawns drawn there.
    void Place(QPointF worldPosition, double size, int order);

protected:
    void OnCreate() override;
    void OnDisable() override { CompleteAllTweens(true); }

private:
    void MovePawnOnPath(const SNL_MovePath& path);
    void Land(int tile);
    SNL_TileView* Tile(int tile) const;
    Routine KillThisPawn(QPointer<QQuickItem> puffObject);
    /// A kill still waiting for its first step ends at once: the pawn at its start, the puff hidden.
    void FinishWaitingKill();
    void OnCompleteTweens() { CompleteAllTweens(true); }

    Inject<SNL_GameSignals> gameSignals{this};
    QString pawnId;
    QString playerId;
    QList<Weak<SNL_TileView>> tileViews;
    QPointF pawnStartPos;
    int currentTile = 0;
    double baseZ = 0;
    Tween pawnScaleAnim;
    qint64 shownStep = -1;
    Tween pawnMoveSequence;
    Tween pawnKillSequence;
    RoutineHandle killCoroutine;
    QPointer<QQuickItem> killPuff;
};

} // namespace ostrel::snakesandladders

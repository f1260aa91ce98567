#pragma once

#include "games/common/board/rules/PawnColor.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Tween.h"
#include "ui/buttons/Button.h"
#include "ui/pictures/Picture.h"

namespace ostrel::games {

/// Reaches well beyond its pawn. Where the reach of several overlaps, the nearest one takes the press.
class PawnButton : public Button {
    Q_OBJECT
    QML_ELEMENT

public:
    using Button::Button;

    bool contains(const QPointF& point) const override;

private:
    double DistanceTo(const QPointF& scenePoint) const;
};

/// Its name is its id, as "PW2-4". It is drawn once it has been given a cell.
class Pawn : public SceneObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(PawnBase)
    SCENE_REF_AS(Picture, PawnImage, pawnImage)
    SCENE_REF(PawnButton, pawnButton)

public:
    using SceneObject::SceneObject;

    QString Id() const { return objectName(); }
    QString PlayerId() const;
    /// Its spot in the base, 0 to 3.
    int BaseCellPosition() const;

    /// Empty until it is first placed. During a move, still the cell that it has left.
    const QString& CurrentCellId() const { return currentCellId; }
    void SetCurrentCell(const QString& cellId);
    void SetPlace(QPointF worldPosition, double side);

    PawnColor GetPawnColor() const { return pawnColor; }
    void SetPawnColor(PawnColor color);

    /// A movable pawn pulses, in the steps of the slow changes, and takes presses.
    bool IsMovable() const { return pawnButton->isEnabled(); }
    void SetMovable(bool movable);

private:
    QString currentCellId;
    PawnColor pawnColor = PawnColor::Blue;
    Tween pulse;
    qint64 shownStep = -1;
};

} // namespace ostrel::games

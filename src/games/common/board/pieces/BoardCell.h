#pragma once

#include "games/common/board/rules/BoardRules.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Tween.h"

namespace ostrel::games {

/// A place where pawns stand; by itself a square of the ring or of a home column. Its name is its id.
class BoardCell : public SceneObject {
    Q_OBJECT
    QML_ANONYMOUS

public:
    /// After every `AddPawn` and `RemovePawn`, also one that changed nothing: the pawns want laying out.
    Signal<> CountChange;

    using SceneObject::SceneObject;

    QString Id() const { return objectName(); }
    QPointF WorldPosition() const;
    /// In their order of arrival.
    const QStringList& PawnIds() const { return pawnIds; }
    void AddPawn(const QString& pawnId);
    void RemovePawn(const QString& pawnId);
    /// Raises nothing.
    void ClearAllPawns() { pawnIds.clear(); }

private:
    QStringList pawnIds;
};

/// A player's corner, which glows while that player is to roll.
class BaseCell : public BoardCell {
    Q_OBJECT
    QML_NAMED_ELEMENT(BaseCellBase)
    SCENE_REF_AS(QQuickItem, BaseImage, baseImage)

public:
    using BoardCell::BoardCell;

    /// The world position of spot 0 to 3.
    QPointF BasePawnPosition(int spot) const;
    /// Goes on until `StopFadeEffect`.
    void BaseFadeInEffect();
    void StopFadeEffect();

private:
    Tween glow;
    qint64 shownStep = -1;
};

/// The middle of the board. It does not turn with the other cells: each seat has the triangle on its side.
class FinalHomeCell : public BoardCell {
    Q_OBJECT
    QML_ELEMENT

public:
    using BoardCell::BoardCell;

    QStringList& PawnIdsAt(BoardRules::HomeSide side) { return sides.at(size_t(side)); }

private:
    std::array<QStringList, BoardRules::PlayerCount> sides;
};

} // namespace ostrel::games

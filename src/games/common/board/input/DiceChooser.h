#pragma once

#include "games/common/board/seat/Die.h"
#include "platform/scene/SceneObject.h"
#include "ui/buttons/Button.h"

namespace ostrel::games {

class DiceOption : public Button {
    Q_OBJECT
    QML_NAMED_ELEMENT(DiceOptionBase)
    SCENE_REF(Die, die)

public:
    using Button::Button;
};

/// Opens over a pawn that may move by more than one of the rolled dice.
class DiceChooser : public SceneObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(DiceChooserBase)
    SCENE_LIST(DiceOption, options)

public:
    /// The pawn's id and the die.
    Signal<QString, int> OnDiceOptionClick;

    using SceneObject::SceneObject;

    void Open(const QString& pawnId, QPointF pawnPosition, const QList<int>& dice);
    void Close() { setVisible(false); }

protected:
    void OnCreate() override;

private:
    QString chosenPawn;
};

} // namespace ostrel::games

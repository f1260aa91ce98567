/*
 * Shows one option for each die above a pawn, and reports the pressed one together with the pawn
 * given to the last `Open`.
 */
#include "games/common/board/input/DiceChooser.h"

#include "platform/scene/Transform.h"

namespace ostrel::games {
namespace {

constexpr QPointF AbovePawn{0, 80};

} // namespace

void DiceChooser::OnCreate()
{
    // The pawn and the value are read at the press, so one listener serves every opening.
    for (DiceOption* option : std::as_const(options))
        Listen(option->Clicked, [this, option] { OnDiceOptionClick.Dispatch(chosenPawn, option->die->Value()); });
}

void DiceChooser::Open(const QString& pawnId, QPointF pawnPosition, const QList<int>& dice)
{
    Close();
    chosenPawn = pawnId;
    Transform::SetWorldPosition(this, pawnPosition + AbovePawn);
    for (qsizetype index = 0; index < options.size(); ++index) {
        // Past the end of the list `value` gives 0, and the next line hides that option. With dice
        // 3 and 5, a third option is hidden.
        options[index]->die->SetValue(dice.value(index));
        options[index]->setVisible(index < dice.size());
    }
    setVisible(true);
}

} // namespace ostrel::games

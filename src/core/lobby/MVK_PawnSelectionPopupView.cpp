/*
 * Lets the player pick a pawn: a tap marks and enlarges it, stores the choice and announces it.
 * Opening the popup runs the same path for the stored pawn.
 */
#include "core/lobby/MVK_PawnSelectionPopupView.h"

#include "core/model/MVK_IAppModel.h"
#include "core/signals/MVK_AppSignals.h"

namespace ostrel {
namespace {

constexpr double SelectedScale = 1.25;
constexpr double ScaleTime = 0.25;

} // namespace

void MVK_PawnSelectionPopupView::OnCreate()
{
    MVK_PanelView::OnCreate();
    Listen(closeButton->Clicked, [this] { CloseButtonClick.Dispatch(); });
    Listen(okayButton->Clicked, [this] { OkayButtonClick.Dispatch(); });
    for (int index = 0; index < pawnToggles.size(); ++index)
        Listen(pawnToggles[index]->pawnButton->Clicked, [this, index] { OnPawnSelected(index); });
    // A negative stored id selects the first pawn, and since -1 differs from 0 that choice is
    // saved at once.
    OnPawnSelected(std::max(0, appModel->PersistentData.selectedPawnId));
}

void MVK_PawnSelectionPopupView::OnPawnSelected(int index)
{
    for (int i = 0; i < pawnToggles.size(); ++i) {
        const PawnToggle& toggle = *pawnToggles[i];
        toggle.pawnObj->setVisible(i == index);
        // Ends a scaling still under way, which would otherwise compete with the new one after
        // quick taps.
        Tween::KillAll(toggle.pawnTransform);
        Tween::Scale(this, toggle.pawnTransform, i == index ? SelectedScale : 1, ScaleTime);
    }
    // Writes to storage only when the choice differs; the signal below goes out either way.
    if (std::exchange(appModel->PersistentData.selectedPawnId, index) != index)
        appModel->PersistentData.Save();
    appSignals->PawnSelected.Dispatch();
}

} // namespace ostrel

/*
 * Shows a text in a box that scales in, with an optional button that answers one press. SetDialog
 * sets text, button and box size, while Show and Hide handle visibility alone, so a dialog is
 * normally filled first and then shown.
 */
#include "games/common/tablekit/dialog/DialogBubble.h"

#include "platform/scene/Transform.h"

namespace ostrel::games {

namespace {

/// The button's row below the text.
constexpr double ActionRowHeight = 30;

} // namespace

void DialogBubble::OnCreate()
{
    layoutRect->setVisible(false);
    if (actionButton) {
        actionButton->setVisible(false);
        ListenToClick(actionButton->Clicked, &DialogBubble::OnAction);
    }
}

void DialogBubble::Show()
{
    // An earlier tween would go on changing the scale against the new one.
    showTween.Kill();
    // Set to nothing before it becomes visible, so the box doesn't flash at its old size.
    Transform::SetScale(layoutRect, 0);
    layoutRect->setVisible(true);
    showTween = Tween::Scale(this, layoutRect, 1, ShowSeconds).SetEase(Ease::OutBack);
}

void DialogBubble::SetDialog(const QString& message, bool withAction)
{
    messageText->SetText(message);
    if (actionButton) {
        actionButton->setVisible(withAction);
        actionButton->SetInteractable(withAction);
    }
    SetLayoutSize(withAction && actionButton);
}

void DialogBubble::Hide()
{
    showTween.Kill();
    layoutRect->setVisible(false);
    if (actionButton)
        actionButton->SetInteractable(false);
}

void DialogBubble::OnDestroy()
{
    showTween.Kill();
    MVK_EventView::OnDestroy();
}

QSizeF DialogBubble::ActionRoom() const
{
    return actionButton ? QSizeF(actionButton->width(), ActionRowHeight) : QSizeF();
}

void DialogBubble::SetLayoutSize(bool withAction)
{
    QSizeF size(messageText->PreferredWidth(), messageText->PreferredHeight());
    messageText->setSize(size);
    // With the default padding, a text of 200 by 40 and a button 120 wide make a box of 400 by
    // 120.
    if (withAction)
        size += ActionRoom();
    Transform::SetSize(layoutRect, size + padding);
}

void DialogBubble::OnAction()
{
    if (!actionButton || !actionButton->IsInteractable())
        return;
    // Off before the dispatch, so a listener that calls SetDialog with a new button keeps it
    // enabled.
    actionButton->SetInteractable(false);
    OnActionClicked.Dispatch();
}

} // namespace ostrel::games

#pragma once

#include "core/views/MVK_EventView.h"
#include "platform/tween/Tween.h"
#include "ui/buttons/Button.h"
#include "ui/text/Label.h"

namespace ostrel::games {

/// A speech box on a table: sized to its text, it scales in when shown, and may carry one button that answers a
/// single press. A game's dialogs derive from it and say when it shows what.
class DialogBubble : public MVK_EventView {
    Q_OBJECT
    QML_NAMED_ELEMENT(DialogBubbleBase)
    /// The box, sized to the text.
    SCENE_REF(QQuickItem, layoutRect)
    SCENE_REF(Label, messageText)
    SCENE_OPTIONAL(Button, actionButton)
    /// Units that the box reaches beyond the text, across and down.
    SCENE_VALUE(QSizeF, padding, QSizeF(80, 50))

public:
    static constexpr double ShowSeconds = 0.25;

    /// The button was pressed; it takes no more presses until the bubble is shown with it again.
    Signal<> OnActionClicked;

    using MVK_EventView::MVK_EventView;

    bool IsShowing() const { return layoutRect->isVisible(); }
    /// Scales the box in from nothing, also when it shows already.
    void Show();
    /// The text as it stands, not a key; with `withAction` the button shows and answers one press.
    void SetDialog(const QString& message, bool withAction = false);
    void Hide();

protected:
    void OnCreate() override;
    void OnDestroy() override;
    /// What the button adds to the box: its width across and this much down.
    virtual QSizeF ActionRoom() const;

private:
    void SetLayoutSize(bool withAction);
    void OnAction();

    Tween showTween;
};

} // namespace ostrel::games

#pragma once

#include "platform/signals/Signal.h"
#include "ui/base/Control.h"
#include "ui/text/Label.h"

namespace ostrel {

/// Skinned as `Button`, `IconButton` and `TapArea`.
class Button : public Control {
    Q_OBJECT
    QML_NAMED_ELEMENT(ButtonBase)
    /// A busy button shows a spinner in place of its caption and takes no press.
    CONTROL_FLAG(busy, Busy, false)
    Q_PROPERTY(ostrel::Label* label MEMBER label NOTIFY labelChanged)

public:
    // Not an enum class, or templates could not say `Button.Secondary`.
    enum Kind { Primary, Secondary, Highlight, Danger, Outline, Plain };
    Q_ENUM(Kind)

    Signal<> Clicked;

    using Control::Control;

    /// Null in a skin without a caption.
    Label* Caption() const { return label; }
    bool TakesInput() const override { return IsInteractable() && !busy; }

Q_SIGNALS:
    /// For the skins of other controls; views listen to `Clicked`.
    void clicked();
    void labelChanged();

protected:
    void Activate() override;

private:
    CONTROL_PROPERTY(Kind, kind, ButtonKind, Primary)

    Label* label = nullptr;
};

} // namespace ostrel

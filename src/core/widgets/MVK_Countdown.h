#pragma once

#include "core/views/MVK_EventView.h"

namespace ostrel {

class Button;

/// Counts seconds down while it is visible. Time that the application spends paused counts too.
class MVK_Countdown : public MVK_EventView {
    Q_OBJECT
    QML_ELEMENT

public:
    /// The seconds that were left before this step, rounded to a whole number: each frame, and once on `Start`.
    Signal<QString> Ticked;
    Signal<> Finished;

    using MVK_EventView::MVK_EventView;

    void Start(double seconds);
    /// Without `Finished`.
    void Stop();
    /// Shows the seconds behind the text of a button's key, and frees the button when they are over.
    void Hold(Button* button, const QString& key);

protected:
    void OnCreate() override;
    void OnUpdate(double deltaTime) override { UpdateInternal(deltaTime); }

private:
    void UpdateInternal(double deltaTime);

    double remaining = 0;
};

} // namespace ostrel

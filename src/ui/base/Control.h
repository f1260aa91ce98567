#pragma once

#include "ui/base/ControlProperty.h"

#include <QQuickItem>

namespace ostrel {

/// Anything that is pressed, by the pointer or by Space or Enter.
class Control : public QQuickItem {
    Q_OBJECT
    QML_ANONYMOUS
    /// A control that is not interactable looks so and does nothing, but still covers what lies beneath it.
    CONTROL_FLAG(interactable, Interactable, true)
    Q_PROPERTY(bool pressed READ IsPressed NOTIFY pressedChanged)

public:
    explicit Control(QQuickItem* parent = nullptr);

    bool IsPressed() const { return pressed; }
    /// Whether a press would act now.
    virtual bool TakesInput() const { return interactable; }

Q_SIGNALS:
    void pressedChanged();

protected:
    /// The press ended on the control.
    virtual void Activate() { }
    virtual void Refresh();

    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void SetPressed(bool down);

    bool pressed = false;
    /// The pointer went down here, though it may have strayed since.
    bool held = false;
};

} // namespace ostrel

#pragma once

#include "platform/signals/Signal.h"

#include <QRectF>

class QQuickItem;
class QQuickWindow;

namespace ostrel {

/// The phone-shaped window, and the canvas of design units that is scaled to fit it.
class Screen {
public:
    Screen();
    ~Screen();

    /// The window was minimised or restored; it lost or regained the keyboard; it is closing.
    Signal<bool> PauseChanged;
    Signal<bool> FocusChanged;
    Signal<> Quitting;

    QQuickWindow& Window() const { return *window; }
    /// Its coordinates are the world's, but for the direction of y.
    QQuickItem* Canvas() const { return canvas; }
    /// 1080 by 1920, or 1920 by 1080.
    QSizeF Size() const;
    /// The part that no notch or system bar covers, in world coordinates. A desktop window has neither.
    QRectF SafeArea() const { return {{}, Size()}; }
    bool IsLandscape() const { return landscape; }
    bool IsPaused() const { return paused; }
    bool IsFocused() const { return focused; }

    void SetLandscape(bool isLandscape);
    void KeepAwake();
    double RefreshRate() const;

    /// The window calls these; so may a stand-in for another application, or a test.
    void SetPaused(bool isPaused);
    void SetFocused(bool isFocused);

private:
    void FitCanvas();

    std::unique_ptr<QQuickWindow> window;
    QQuickItem* canvas;
    bool landscape = false;
    bool paused = false;
    bool focused = true;
};

} // namespace ostrel

#pragma once

#include "platform/scene/SceneObject.h"
#include "platform/tween/Tween.h"
#include "ui/base/ControlProperty.h"

namespace ostrel {

/// A window on longer content, moved by drag, flick and wheel. Skinned as `ScrollArea` and `HorizontalScrollArea`.
/// Positions are design units from the start of the content: its top, or its left edge.
class ScrollArea : public SceneObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(ScrollAreaBase)
    /// The skin's `ScrollViewport`.
    SCENE_REF(QQuickItem, viewport)
    CONTROL_FLAG(horizontal, Horizontal, false)
    CONTROL_PROPERTY(double, contentLength, ContentLength, 0)
    /// Whether the player may scroll.
    CONTROL_FLAG(interactable, Interactable, true)
    /// Whether pulling the top down by `pullThreshold` and letting go asks for a refresh.
    CONTROL_FLAG(refreshable, Refreshable, false)
    CONTROL_PROPERTY(double, pullThreshold, PullThreshold, 150)
    Q_PROPERTY(bool refreshing READ IsRefreshing NOTIFY refreshingChanged)

public:
    /// The position has changed, or the player has tried to scroll content that fits.
    Signal<> Scrolled;
    /// The area now shows a spinner above its content, until `EndRefreshing`.
    Signal<> RefreshRequested;

    using SceneObject::SceneObject;

    /// Below 0 or above `ScrollSize` while the content is pulled beyond an end.
    double ScrollPosition() const;
    /// How far the content can move; 0 or less when it fits.
    double ScrollSize() const { return contentLength - ViewportLength(); }
    /// From 0 at the start to 1 at the end. Content that fits is at its end, unless it is being pulled down.
    double NormalizedScrollPosition() const;
    /// At the end, or with nothing to scroll: the moment to ask for the next page.
    bool IsAtEnd() const { return ScrollSize() <= 0 || NormalizedScrollPosition() >= 1; }
    bool IsDragging() const;

    void SetScrollPosition(double position);
    void SetNormalizedScrollPosition(double share) { SetScrollPosition(share * ScrollSize()); }
    /// Glides there, unless the player takes over.
    Tween ScrollTo(double position, double duration);

    bool IsRefreshing() const { return refreshing; }
    void EndRefreshing();

    /// Scrolls as little as it takes to show an item of the content.
    void Reveal(const QQuickItem* item);

Q_SIGNALS:
    void refreshingChanged();

protected:
    double ViewportLength() const { return horizontal ? width() : height(); }
    /// The item that moves.
    QQuickItem* Content() const;
    /// Before `Scrolled`.
    virtual void OnMoved() { }
    void Refresh() { }

    void OnCreate() override;
    void componentComplete() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private Q_SLOTS:
    void OnPositionChanged();
    void OnDraggingChanged();

private:
    const char* PositionProperty() const { return horizontal ? "contentX" : "contentY"; }
    double Clamped(double position) const;
    void MoveContent(double position);
    void TurnWheel(const QWheelEvent& event);

    Tween glide;
    double glideTarget = 0;
    Tween closing;
    bool refreshing = false;
};

} // namespace ostrel

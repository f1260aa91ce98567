#pragma once

#include "core/views/MVK_EventView.h"
#include "platform/tween/Tween.h"
#include "ui/text/Label.h"

namespace ostrel::tresko {

/// How far a side show has come.
enum class SideshowState { INITIATE = 0, ACCEPT = 1, REJECT = 2, NONE = 3 };

/// The bar that a side show draws from the seat that asks to the seat asked, with what has become of it over the
/// middle, and the time left to answer.
class TRO_SideshowBarView : public MVK_EventView {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(QQuickItem, sideshowImage)
    SCENE_REF(QQuickItem, sideshowTextRect)
    SCENE_REF(ostrel::Label, sideshowText)
    SCENE_REF(ostrel::Label, timerText)
    Q_PROPERTY(int state READ State NOTIFY stateChanged)

public:
    using MVK_EventView::MVK_EventView;

    int State() const { return static_cast<int>(state); }
    /// What the tag leaves in sight, in world rectangles: the two seats' faces before all else, then the rest.
    struct Clearance {
        QList<QRectF> pair;
        QList<QRectF> others;
    };

    /// Between two places of the world. The bar grows to its length in a second when it may. Its tag stands over
    /// the middle, or beside it, off the bar, where it covers none of `keepClear`; where every place covers some, it
    /// gives up the others' before the pair's.
    void Show(QPointF start, QPointF receive, SideshowState newState, bool grows, const Clearance& keepClear = {});
    /// The tag placed again, once what it should leave in sight has changed.
    void PlaceTag(QPointF start, QPointF receive, const Clearance& keepClear);
    /// Empty for no time left.
    void SetTimer(double secondsLeft);
    void Reset();

Q_SIGNALS:
    void stateChanged();

protected:
    void OnCreate() override { Reset(); }

private:
    QString Text(const QString& key) const;
    QPointF TagPosition(QPointF start, QPointF receive, const Clearance& keepClear) const;

    SideshowState state = SideshowState::NONE;
    Tween growTween;
};

} // namespace ostrel::tresko

/*
 * Names the easing curves and the ways to loop that a tween can be given. An `Ease` has the number
 * of the Qt curve that it stands for, because `Tween::SetEase` casts it straight to
 * `QEasingCurve::Type`.
 */
#pragma once

#include <QEasingCurve>

namespace ostrel {

enum class Ease {
    Linear = QEasingCurve::Linear,
    InQuad = QEasingCurve::InQuad,
    OutQuad = QEasingCurve::OutQuad,
    InOutQuad = QEasingCurve::InOutQuad,
    InCubic = QEasingCurve::InCubic,
    OutCubic = QEasingCurve::OutCubic,
    InOutCubic = QEasingCurve::InOutCubic,
    OutQuint = QEasingCurve::OutQuint,
    InSine = QEasingCurve::InSine,
    OutSine = QEasingCurve::OutSine,
    InOutSine = QEasingCurve::InOutSine,
    InExpo = QEasingCurve::InExpo,
    OutExpo = QEasingCurve::OutExpo,
    InBack = QEasingCurve::InBack,
    OutBack = QEasingCurve::OutBack,
    InOutBack = QEasingCurve::InOutBack,
    OutElastic = QEasingCurve::OutElastic,
    OutBounce = QEasingCurve::OutBounce,
};

enum class LoopType {
    // The next run begins at the start values again.
    Restart,
    Yoyo, ///< Every second run goes from the end to the start.
};

} // namespace ostrel

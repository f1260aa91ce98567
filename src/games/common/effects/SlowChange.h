#pragma once

#include "platform/routines/Clock.h"
#include "platform/signals/Owner.h"

#include <QObject>
#include <QtMath>
#include <QtQml/qqmlregistration.h>

namespace ostrel::games {

/// Slow changes (a glow's pulse, a countdown ring, a nudging arrow) are shown only as often as the eye needs, and all
/// on one grid: each change of what is shown redraws the whole window, so together they draw ten frames a second
/// instead of one each at the frame rate. `SlowChange.time` in a template, `SlowChangeStep()` in C++.
constexpr double SlowChangesPerSecond = 10;

/// Changes once in each step of the grid; a slow change is shown when it differs from the one last shown. The grid is
/// of the real time, as a countdown of the server's goes on while the application is paused, and there is one grid.
inline qint64 SlowChangeStep()
{
    return qFloor(Clock::Get().RealTime() * SlowChangesPerSecond);
}

class SlowChange : public QObject, public Owner {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    /// The real time at the last step of the grid, in seconds.
    Q_PROPERTY(double time READ Time NOTIFY timeChanged)

public:
    SlowChange();

    double Time() const { return double(step) / SlowChangesPerSecond; }

Q_SIGNALS:
    void timeChanged();

private:
    qint64 step = SlowChangeStep();
};

} // namespace ostrel::games

/*
 * Turns the updates and errors of Qt Positioning's default source into a state and a fix. Source
 * creates and connects that source when it is first needed, for Start and IsEnabledByUser alike.
 * Start sets the state before updates begin, so that an error raised inside startUpdates can still
 * turn it to Failed.
 */
#include "platform/device/desktop/SystemPositionSource.h"

#include <QGeoPositionInfoSource>

namespace ostrel {

SystemPositionSource::SystemPositionSource() = default;
SystemPositionSource::~SystemPositionSource() = default;

bool SystemPositionSource::IsEnabledByUser()
{
    return Source() && source->supportedPositioningMethods() != QGeoPositionInfoSource::NoPositioningMethods;
}

void SystemPositionSource::Start()
{
    state = Source() ? State::Initializing : State::Failed;
    if (source)
        source->startUpdates();
}

void SystemPositionSource::Stop()
{
    // Tests the pointer instead of calling Source, so stopping never loads a source.
    if (source)
        source->stopUpdates();
    PositionSource::Stop();
}

QGeoPositionInfoSource* SystemPositionSource::Source()
{
    if (source)
        return source.get();
    source.reset(QGeoPositionInfoSource::createDefaultSource(nullptr));
    if (!source)
        return nullptr;

    QObject::connect(source.get(), &QGeoPositionInfoSource::positionUpdated, [this](const QGeoPositionInfo& update) {
        if (state == State::Stopped || !update.isValid())
            return;
        fix = {update.coordinate().latitude(), update.coordinate().longitude()};
        state = State::Running;
    });
    QObject::connect(source.get(), &QGeoPositionInfoSource::errorOccurred, [this] {
        // An error after the first fix leaves the state at Running.
        if (state == State::Initializing)
            state = State::Failed;
    });
    return source.get();
}

} // namespace ostrel

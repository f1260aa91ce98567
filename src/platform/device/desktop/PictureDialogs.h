#pragma once

#include "platform/device/DeviceTypes.h"

#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QVariantMap>
#include <memory>

class QQmlEngine;

namespace ostrel {

/// Shows the file picker and the camera's window, one at a time. They run in an engine of their own, made on first use,
/// so a run that needs neither loads neither's modules.
class PictureDialogs : public QObject {
    Q_OBJECT

public:
    PictureDialogs();
    ~PictureDialogs() override;

    /// The template shows itself, and ends with the signal `finished(url file)`. Throws when it does not load.
    void Open(const QString& templateName, const QVariantMap& properties, PathCallback finished);

private Q_SLOTS:
    void Finish(const QUrl& file);

private:
    std::unique_ptr<QQmlEngine> engine;
    QPointer<QObject> dialog;
    PathCallback callback;
};

} // namespace ostrel

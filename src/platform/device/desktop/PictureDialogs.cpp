/*
 * Creates a dialog from a QML template and passes the path it ends with to a callback. Open
 * refuses a second dialog while one is held, and Finish lets go of the dialog before it answers.
 */
#include "platform/device/desktop/PictureDialogs.h"

#include <QQmlComponent>
#include <QQmlEngine>

namespace ostrel {

namespace {
const QString TemplateFolder = "qrc:/qt/qml/Ostrel/Platform/device/desktop/";
}

PictureDialogs::PictureDialogs() = default;

PictureDialogs::~PictureDialogs()
{
    // Templates must go before their engine.
    qDeleteAll(findChildren<QObject*>(Qt::FindDirectChildrenOnly));
}

void PictureDialogs::Open(const QString& templateName, const QVariantMap& properties, PathCallback finished)
{
    if (dialog)
        throw std::runtime_error("A picture dialog is open already");
    if (!engine)
        engine = std::make_unique<QQmlEngine>();

    QQmlComponent component(engine.get(), QUrl(TemplateFolder + templateName));
    dialog = component.isReady() ? component.createWithInitialProperties(properties) : nullptr;
    if (!dialog)
        throw std::runtime_error(component.errorString().toStdString());
    dialog->setParent(this);
    callback = std::move(finished);
    connect(dialog, SIGNAL(finished(QUrl)), this, SLOT(Finish(QUrl)));
}

void PictureDialogs::Finish(const QUrl& file)
{
    // A finished signal repeated before the deferred deletion must not reach this method with a
    // null dialog.
    dialog->disconnect(this);
    dialog->deleteLater();
    dialog = nullptr;
    // The callback is moved out first, so it may call Open again and store a new one.
    std::exchange(callback, {})(file.toLocalFile());
}

} // namespace ostrel

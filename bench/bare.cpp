// What the application is compared with: one label in a window of the same size.

#include "Meters.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

using namespace ostrel::bench;

int main(int argc, char** argv)
{
    const QGuiApplication gui(argc, argv);
    QQmlEngine engine;
    QQuickWindow window;
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nText { text: 'Ostrel'; font.family: 'Noto Sans'; font.pixelSize: 24 }", {});
    const std::unique_ptr<QQuickItem> label(qobject_cast<QQuickItem*>(component.create()));
    if (!label)
        return EXIT_FAILURE;
    label->setParentItem(window.contentItem());

    QObject::connect(&window, &QQuickWindow::frameSwapped, [] {
        Sample("bare_rss_mb", ResidentMegabytes());
        QCoreApplication::exit();
    });
    window.resize(WindowSize);
    window.show();
    return QGuiApplication::exec();
}

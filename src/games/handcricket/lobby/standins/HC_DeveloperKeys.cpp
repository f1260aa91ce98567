#include "games/handcricket/lobby/standins/HC_DeveloperKeys.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QWindow>

namespace ostrel::handcricket {

HC_DeveloperKeys::HC_DeveloperKeys(std::function<void()> onFlush)
    : onFlush(std::move(onFlush))
{
    qApp->installEventFilter(this);
}

HC_DeveloperKeys::~HC_DeveloperKeys()
{
    qApp->removeEventFilter(this);
}

bool HC_DeveloperKeys::eventFilter(QObject* watched, QEvent* event)
{
    // A key reaches the window first and then its focused item: the window's alone counts, and a held key once.
    if (event->type() == QEvent::KeyPress && qobject_cast<QWindow*>(watched)) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_F && !key->isAutoRepeat())
            onFlush();
    }
    return false;
}

} // namespace ostrel::handcricket

/*
 * Clicks a button twice in a row, to show that a second click does no harm.
 */
#include "e2e/account/WalletFixture.h"

#include <QCoreApplication>

namespace ostrel::test {

void WalletFixture::DoublePress(const Name& button)
{
    ScrollTo(button);
    QQuickItem& item = Find(button);
    QQuickWindow* window = item.window();
    // Taken before the first press, which may close the button's panel; the second click then goes
    // to the window itself.
    const QPointF spot = item.mapToScene(item.boundingRect().center());
    Press(button);
    for (const auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, spot, window->mapToGlobal(spot), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(window, &event);
    }
}

} // namespace ostrel::test

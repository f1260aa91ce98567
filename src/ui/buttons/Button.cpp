/*
 * Emits the QML signal first, then dispatches `Clicked` only if no handler has deleted the button.
 */
#include "ui/buttons/Button.h"

#include <QPointer>

namespace ostrel {

void Button::Activate()
{
    const QPointer<Button> alive(this);
    Q_EMIT clicked();
    if (alive)
        Clicked.Dispatch();
}

} // namespace ostrel

/*
 * Emits the escaped text through `requested`; an empty text does nothing.
 */
#include "ui/feedback/Toast.h"

#include "platform/text/Markup.h"

namespace ostrel {

void Toast::Show(const QString& text)
{
    if (!text.isEmpty())
        Q_EMIT requested(Markup::Escape(text));
}

} // namespace ostrel

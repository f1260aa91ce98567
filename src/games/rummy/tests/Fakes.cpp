/*
 * Puts the looked-up text on the label for a key, or else the text itself.
 */
#include "games/rummy/tests/Fakes.h"

#include "ui/text/Label.h"

namespace ostrel::rummy::test {

void Texts::LocalizeText(Label* label, const QString& text, bool isKey)
{
    label->SetText(isKey ? GetText(text) : text);
}

} // namespace ostrel::rummy::test

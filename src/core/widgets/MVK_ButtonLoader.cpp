/*
 * Swaps a button's text for a sign of work while a request runs.
 */
#include "core/widgets/MVK_ButtonLoader.h"

namespace ostrel {

MVK_ButtonLoader::MVK_ButtonLoader(QQuickItem* parent)
    : QQuickItem(parent)
{
    setVisible(false);
}

void MVK_ButtonLoader::SetActive(bool isActive)
{
    setVisible(isActive);
    // Both references are optional, so each is checked.
    if (button)
        button->SetBusy(isActive);
    if (buttonTextObject)
        buttonTextObject->setVisible(!isActive);
}

} // namespace ostrel

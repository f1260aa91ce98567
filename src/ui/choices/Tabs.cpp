/*
 * Moves `current` before announcing it; the longer of the two lists bounds the index.
 */
#include "ui/choices/Tabs.h"

namespace ostrel {

void Tabs::Select(int index)
{
    if (index == current || index < 0 || index >= std::max(keys.size(), texts.size()))
        return;
    SetCurrent(index);
    Selected.Dispatch(index);
}

} // namespace ostrel

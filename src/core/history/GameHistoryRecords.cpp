/*
 * Looks up a game's path segment by its enum position, so the list must keep the enum's order; a
 * value outside it gives an empty text.
 */
#include "core/history/GameHistoryRecords.h"

namespace ostrel {

QString WireName(MVK_GameHistoryType type)
{
    static const QStringList names{"ludo",  "tresko", "callbreak",  "zizedurevuzavorive", "snakesandladders",
                                   "rummy", "jinsor", "handcricket"};
    return names.value(static_cast<int>(type));
}

} // namespace ostrel

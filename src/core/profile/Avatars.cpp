/*
 * Gives the address of an avatar's picture among the application's resources.
 */
#include "core/profile/Avatars.h"

#include "platform/text/Format.h"

namespace ostrel {

QUrl Avatars::Sprite(std::optional<int> avatar)
{
    // An empty optional compares as less than 0, so it ends at 0 just as 12 does.
    const int number = avatar >= 0 && avatar < Count ? *avatar : 0;
    return Format("qrc:/qt/qml/Ostrel/Core/profile/art/avatar{0}.svg", number);
}

} // namespace ostrel

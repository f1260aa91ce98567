#include "core/config/MVK_Game.h"

#include "core/build/MVK_Constants.h"
#include "core/config/Tags.h"
#include "platform/device/Device.h"
#include "platform/json/JsonFields.h"

namespace ostrel {

bool MVK_Game::HasCategory(const QStringList& categories) const
{
    return Tags::Match(category, categories);
}

bool MVK_Game::IsFeatured(const QString& countryCode) const
{
    return featuredCountries.contains(countryCode);
}

QString MVK_Game::GetTag() const
{
    const QStringList variants = tag.split(u',');
    return variants.value(MVK_Constants::IS_PRO_VERSION && variants.size() > 1 ? 1 : 0);
}

QString MVK_Game::LaunchRefusal() const
{
    const QString status = GetTag().toLower();
    if (status.contains("unavailable") || status.contains("not available"))
        return "Currently unavailable, please check after sometime.";
    if (status.contains("maintenance"))
        return "Currently undergoing maintenance to improve your experience.";
    if (status.contains("available in pro version"))
        return "You need the Pro version to play this game.";
    if (status.contains("upcoming") || status.contains("coming soon"))
        return "Coming soon...";
    return {};
}

bool MVK_Game::CanLaunch(Device& device) const
{
    const QString refusal = LaunchRefusal();
    if (!refusal.isEmpty())
        device.ShowToast(refusal);
    return refusal.isEmpty();
}

void MVK_Game::Fields(JsonFields& f)
{
    f("id", id)("name", name)("tag", tag)("config", config)("category", category)("countries", countries);
    f("featuredCountries", featuredCountries)("assets", assets);
}

} // namespace ostrel

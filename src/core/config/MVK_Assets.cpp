/*
 * Reads the lists of downloadable assets and picks entries from them by tag. Banners, bundles and
 * learnings share one matching rule, Tags::Match, so a tag text means the same in each. The
 * lookups return a copy of the first match, or nothing, which makes the order of the
 * configuration's lists significant.
 */
#include "core/config/MVK_Assets.h"

#include "core/build/MVK_Constants.h"
#include "core/config/Tags.h"
#include "platform/json/JsonFields.h"
#include "platform/text/Format.h"

namespace ostrel {

bool MVK_Banner::HasTags(const QStringList& tags) const
{
    return Tags::Match(tag, tags);
}

void MVK_Banner::Fields(JsonFields& f)
{
    f("name", name)("text", text)("tag", tag)("downloadLink", downloadLink)("goToUrl", goToUrl);
}

bool MVK_Bundle::HasTags(const QStringList& tags) const
{
    return Tags::Match(tag, tags);
}

void MVK_Bundle::Fields(JsonFields& f)
{
    f("name", name)("tag", tag)("downloadLink", downloadLink)("sha256", sha256);
}

bool MVK_Learning::HasTags(const QStringList& tags) const
{
    return Tags::Match(tag, tags);
}

void MVK_Learning::Fields(JsonFields& f)
{
    f("title", title)("url", url)("type", type)("tag", tag);
}

void MVK_Json::Fields(JsonFields& f)
{
    f("name", name)("downloadLink", downloadLink);
}

std::optional<MVK_Banner> MVK_Assets::GetBannerByTag(const QString& tag) const
{
    return Tags::First(banners, {tag});
}

std::optional<MVK_Bundle> MVK_Assets::GetBundleByPlatform() const
{
    // The version tag joins version and code: 2.3 and 57 give "2.3.57". A bundle is therefore
    // chosen for an exact build, together with its platform and edition.
    const QString version = Format("{0}.{1}", MVK_Constants::APP_VERSION, MVK_Constants::APP_VERSION_CODE);
    return Tags::First(bundles, {Tags::Platform, Tags::Edition(), version});
}

void MVK_Assets::Fields(JsonFields& f)
{
    f("banners", banners)("bundles", bundles)("jsons", jsons);
}

} // namespace ostrel

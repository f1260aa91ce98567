#include "core/config/MVK_Assets.h"

#include "core/build/MVK_Constants.h"
#include "core/config/Tags.h"
#include "core/model/MVK_IAppModel.h"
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

QList<MVK_Banner> MVK_Assets::GetBannersByTags(const MVK_IAppModel& appModel, const QStringList& tags) const
{
    return Tags::Select(banners, tags + QStringList{Tags::Edition(), appModel.LanguageTag()});
}

std::optional<MVK_Banner> MVK_Assets::GetBannerByTag(const QString& tag) const
{
    return Tags::First(banners, {tag});
}

std::optional<MVK_Bundle> MVK_Assets::GetBundleByPlatform() const
{
    const QString version = Format("{0}.{1}", MVK_Constants::APP_VERSION, MVK_Constants::APP_VERSION_CODE);
    return Tags::First(bundles, {Tags::Platform, Tags::Edition(), version});
}

QList<MVK_Banner> MVK_Assets::GetHeaderBannersByProfileAndTag(const MVK_IAppModel& appModel, const QString& tag) const
{
    const MVK_ProfileResponseVo& profile = appModel.Profile;
    const bool canConvert = appModel.AppConfig.commissions.IsConversionCommisionEnabled() && profile.wallet.Win() >= 1;
    const std::pair<const char*, bool> appliesByMarker[] = {
        {"kyc", !profile.isKycVerified},         {"expired", profile.isProActive},
        {"converted", profile.isConvertedToPro}, {"update", MVK_Constants::IS_UPDATE_AVAILABLE},
        {"convertToMain", canConvert},
    };

    QList<MVK_Banner> headerBanners = GetBannersByTags(appModel, {"header", tag});
    for (const auto& [marker, applies] : appliesByMarker) {
        if (!applies)
            RemoveBanners(appModel, headerBanners, marker);
    }
    return headerBanners;
}

void MVK_Assets::RemoveBanners(const MVK_IAppModel& appModel, QList<MVK_Banner>& headerBanners,
                               const QString& tag) const
{
    for (const MVK_Banner& banner : GetBannersByTags(appModel, {"header", tag}))
        headerBanners.removeAll(banner);
}

void MVK_Assets::Fields(JsonFields& f)
{
    f("banners", banners)("bundles", bundles)("jsons", jsons);
}

} // namespace ostrel

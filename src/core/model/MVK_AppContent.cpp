#include "core/config/Tags.h"
#include "core/model/MVK_IAppModel.h"

// The configuration's choices that depend on the application's state, its language and the signed-in player. They are
// members of the configuration's records, defined here with the model that they read, so that the configuration
// needs nothing of the model.

namespace ostrel {

QList<MVK_Banner> MVK_Assets::GetBannersByTags(const MVK_IAppModel& appModel, const QStringList& tags) const
{
    return Tags::Select(banners, tags + QStringList{Tags::Edition(), appModel.LanguageTag()});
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

QList<MVK_Learning> MVK_ConfigResponseVo::GetLearningByTags(const MVK_IAppModel& appModel,
                                                            const QStringList& tags) const
{
    return Tags::Select(learnings, tags + QStringList{Tags::Edition(), appModel.LanguageTag()});
}

} // namespace ostrel

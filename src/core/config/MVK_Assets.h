#pragma once

#include <QStringList>
#include <optional>

namespace ostrel {

class JsonFields;
class MVK_IAppModel;

struct MVK_Banner {
    QString name; ///< The picture's file name in the cache.
    QString text; ///< The caption of a header banner.
    QString tag;
    QString downloadLink;
    QString goToUrl; ///< The deep link to follow when the banner is tapped.

    bool HasTags(const QStringList& tags) const;
    bool operator==(const MVK_Banner&) const = default;
    void Fields(JsonFields& f);
};

struct MVK_Bundle {
    QString name; ///< The bundle's file name in the cache.
    QString tag;
    QString downloadLink;
    QString sha256; ///< In hex. A bundle without it, or with another, is never mounted.

    bool HasTags(const QStringList& tags) const;
    void Fields(JsonFields& f);
};

/// A data file.
struct MVK_Json {
    QString name;
    QString downloadLink;

    void Fields(JsonFields& f);
};

/// A link to a tutorial.
struct MVK_Learning {
    QString title;
    QString url;
    QString type; ///< "video", or anything else for a page.
    QString tag;

    bool HasTags(const QStringList& tags) const;
    void Fields(JsonFields& f);
};

/// What the application, or one game, may download.
struct MVK_Assets {
    QList<MVK_Banner> banners;
    QList<MVK_Bundle> bundles;
    QList<MVK_Json> jsons;

    /// The banners with all of `tags` that are meant for this edition and for the player's language.
    /// Defined with the application model (model/MVK_AppContent.cpp), as are the others that take it.
    QList<MVK_Banner> GetBannersByTags(const MVK_IAppModel& appModel, const QStringList& tags) const;
    /// The first banner with this tag, whatever its edition and language.
    std::optional<MVK_Banner> GetBannerByTag(const QString& tag) const;
    /// The first bundle that is meant for this platform, edition and version.
    std::optional<MVK_Bundle> GetBundleByPlatform() const;
    /// One screen's header banners, without those that have nothing to offer this player.
    QList<MVK_Banner> GetHeaderBannersByProfileAndTag(const MVK_IAppModel& appModel, const QString& tag) const;
    void RemoveBanners(const MVK_IAppModel& appModel, QList<MVK_Banner>& headerBanners, const QString& tag) const;

    void Fields(JsonFields& f);
};

} // namespace ostrel

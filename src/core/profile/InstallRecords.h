#pragma once

#include <QString>

namespace ostrel {

class JsonFields;

/// What outside services call this installation. The backend fixes the names.
struct MVK_ExternalIdsVo {
    QString googleAdvertisingId;
    QString oneSignalId;
    QString afId;

    MVK_ExternalIdsVo() = default;
    /// The current identifiers. For one that is not known the stored one stands, else a placeholder.
    MVK_ExternalIdsVo(const MVK_ExternalIdsVo& stored, const QString& advertisingId, const QString& subscriptionId,
                      const QString& attributionId);

    /// False too while one of this record's texts is absent.
    bool IsEquals(const MVK_ExternalIdsVo& other) const;

    void Fields(JsonFields& f);
};

/// The description of a build.
struct MVK_Build {
    QString appVersion = "";
    QString appCode = "";
    QString installSource = "";
    QString installChannel = "";
    bool isPlayStoreBuild = false;
    bool isGlobalBuild = true;

    /// The running build, without the origin of the installation.
    MVK_Build();
    /// The running build, with the origin that the service knows, else the stored one, else "none".
    MVK_Build(const MVK_Build& stored, const QString& installSource, const QString& installChannel);

    /// Takes the running build's version and kind.
    void Initalize();
    bool IsEquals(const MVK_Build& other) const { return *this == other; }
    bool operator==(const MVK_Build&) const = default;

    void Fields(JsonFields& f);
};

} // namespace ostrel

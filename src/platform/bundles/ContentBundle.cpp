/*
 * Checks downloaded bytes, reads their manifest and mounts them in Qt's resource system. Load
 * compares the checksum before Qt sees the bytes, registers them briefly under an inspection root
 * to read the manifest, and then registers them under the shared root. The object keeps the bytes
 * and the unlocked names until Unload or its destructor unmounts them.
 */
#include "platform/bundles/ContentBundle.h"

#include <QCryptographicHash>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QResource>

namespace ostrel {
namespace {

/// Everything in a bundle lies below this root, so it can never stand in for one of the program's own templates.
const QString MountRoot = "/bundles";
/// A bundle is looked at here first, where no other bundle's manifest can be taken for its own.
const QString InspectionRoot = "/bundle-inspection";

const uchar* ResourceData(const QByteArray& bytes)
{
    return reinterpret_cast<const uchar*>(bytes.constData());
}

std::optional<QStringList> ReadUnlockedNames(const QString& manifestPath)
{
    QFile file(manifestPath);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QJsonObject manifest = QJsonDocument::fromJson(file.readAll()).object();
    // A "panels" array is required of a bundle, while a missing "scenes" just adds no names.
    if (!manifest["panels"].isArray())
        return std::nullopt;
    return manifest["panels"].toVariant().toStringList() + manifest["scenes"].toVariant().toStringList();
}

std::optional<QStringList> Inspect(const QByteArray& bytes)
{
    constexpr qsizetype ResourceHeaderSize = 24;
    // registerResource is given a bare pointer without a length, so input shorter than the header
    // has to be turned away first.
    if (bytes.size() < ResourceHeaderSize || !QResource::registerResource(ResourceData(bytes), InspectionRoot))
        return std::nullopt;
    const auto names = ReadUnlockedNames(':' + InspectionRoot + "/manifest.json");
    QResource::unregisterResource(ResourceData(bytes), InspectionRoot);
    return names;
}

} // namespace

ContentBundle::ChecksumError::ChecksumError()
    : std::runtime_error("The content does not match its checksum")
{
}

std::shared_ptr<ContentBundle> ContentBundle::Load(const QByteArray& bytes, const QString& sha256)
{
    if (!HasChecksum(bytes, sha256))
        throw ChecksumError();
    const auto names = Inspect(bytes);
    if (!names)
        return nullptr;

    // The constructor is private, which rules out std::make_shared.
    std::shared_ptr<ContentBundle> bundle(new ContentBundle);
    bundle->unlocked = *names;
    // Shares the caller's buffer and keeps it alive. It must not be modified while mounted: a
    // detach would change the address that unregistering needs.
    bundle->mounted = bytes;
    QResource::registerResource(ResourceData(bundle->mounted), MountRoot);
    return bundle;
}

bool ContentBundle::HasChecksum(const QByteArray& bytes, const QString& sha256)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex() == sha256.toLower().toLatin1();
}

QList<AudioClip> ContentBundle::AudioClips(const QString& name)
{
    return AudioClip::LoadAll(':' + MountRoot + '/' + name + "/sounds");
}

ContentBundle::~ContentBundle()
{
    Unload();
}

bool ContentBundle::Unlocks(const QString& name) const
{
    return unlocked.contains(name);
}

void ContentBundle::Unload()
{
    // Makes a second call harmless, such as the destructor's after an explicit Unload.
    // Unregistering comes before the bytes are released.
    if (!mounted.isEmpty())
        QResource::unregisterResource(ResourceData(mounted), MountRoot);
    mounted.clear();
    unlocked.clear();
}

} // namespace ostrel

#pragma once

#include "platform/audio/AudioClip.h"

#include <QByteArray>
#include <QStringList>
#include <memory>
#include <stdexcept>

namespace ostrel {

/// A game's downloadable content: a compiled Qt resource file with pictures, sounds and a manifest of the panels and
/// scenes that it unlocks. It is data only; the templates themselves are compiled into the program.
///
/// While it is mounted, a file `bundle/art/board.svg` of the game "ludo" is `qrc:/bundles/ludo/art/board.svg`.
/// It is unmounted with its last reference, or earlier by Unload.
class ContentBundle {
public:
    struct ChecksumError : std::runtime_error {
        ChecksumError();
    };

    /// Mounts the bytes; null when they are no bundle. Qt trusts a resource file's offsets, so nothing is read from it
    /// unless it has the given SHA-256 (in hex): otherwise this throws ChecksumError.
    static std::shared_ptr<ContentBundle> Load(const QByteArray& bytes, const QString& sha256);
    static bool HasChecksum(const QByteArray& bytes, const QString& sha256);

    /// The sounds of the mounted bundle with this name. They stay valid after it is unloaded.
    static QList<AudioClip> AudioClips(const QString& name);

    ContentBundle(const ContentBundle&) = delete;
    ContentBundle& operator=(const ContentBundle&) = delete;
    ~ContentBundle();

    /// Whether the manifest lists a panel or scene of exactly this name. False once unloaded.
    bool Unlocks(const QString& name) const;
    void Unload();

private:
    ContentBundle() = default;

    QByteArray mounted; ///< Qt reads from these bytes for as long as they are registered.
    QStringList unlocked;
};

} // namespace ostrel

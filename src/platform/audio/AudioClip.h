#pragma once

#include <QList>
#include <QString>
#include <optional>

namespace ostrel {

/// A named mono sound in memory. Copies share their samples.
struct AudioClip {
    QString name;
    int sampleRate = 0;
    QList<qint16> samples;

    /// In seconds.
    double Length() const;

    /// Where the samples of a loaded clip are kept.
    enum class Storage {
        Copied,
        /// Where they lie, for a resource compiled into the program: it lasts as long as the program.
        InPlace,
    };

    /// Reads 16-bit PCM; several channels are mixed into one. Nothing for anything else.
    static std::optional<AudioClip> FromWav(const QString& name, QByteArrayView wav, Storage storage = Storage::Copied);
    /// Every WAV file of a folder, named after its file. One that cannot be read is logged and left out.
    static QList<AudioClip> LoadAll(const QString& folder, Storage storage = Storage::Copied);
};

} // namespace ostrel

#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <span>

namespace ostrel {

/// What the media library gives. It holds Qt Multimedia, which brings the sound server's library and a dozen codecs
/// with it, so it is loaded when a sound device or a camera is first wanted, and never delays the first frame.
struct MediaFunctions {
    /// Fills a block with mono samples at the given rate.
    using Render = std::function<void(std::span<float> block, int sampleRate)>;

    /// Plays what `render` gives on the default sound device, from the calling thread's event loop, until the object
    /// is deleted. Null when the machine has no device. `failure` says why one could not be opened.
    QObject* (*openSoundOutput)(Render render, QString& failure);
    bool (*hasVideoInput)();
};

/// Null when the library cannot be loaded, which is logged. Any thread may ask.
const MediaFunctions* LoadMediaLibrary();

/// The library's one entry point, `ostrel_media_functions`.
using MediaEntryPoint = const MediaFunctions* (*)();

} // namespace ostrel

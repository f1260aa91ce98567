/*
 * Opens the sound device on a thread of its own and keeps it there in an event loop until the
 * destructor ends the thread.
 */
#include "platform/audio/AudioOutput.h"

#include "platform/audio/MediaLibrary.h"
#include "platform/signals/Log.h"

namespace ostrel {

AudioOutput::AudioOutput()
{
    start();
}

AudioOutput::~AudioOutput()
{
    quit();
    // The render callback uses the mix, which must not go before the thread has ended.
    wait();
}

void AudioOutput::run()
{
    const MediaFunctions* media = LoadMediaLibrary();
    if (!media)
        return;
    QString failure;
    const auto render = [this](std::span<float> block, int sampleRate) { mix.Render(block, sampleRate); };
    const std::unique_ptr<QObject> output(media->openSoundOutput(render, failure));
    if (!failure.isEmpty())
        Log::Write(Log::Level::Warning, "<AudioOutput/run> " + failure);
    if (!output)
        return;
    isOpen = true;
    exec();
}

} // namespace ostrel

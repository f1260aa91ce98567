#pragma once

#include "platform/audio/AudioClip.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

namespace ostrel {

/// One playing of a clip. Once it is in a mix, the frame thread touches only the atomic members.
struct Voice {
    AudioClip clip;
    bool loops = false;
    double cursor = 0; ///< In samples of the clip.
    float gain = 1;
    std::atomic<float> targetGain = 1;
    std::atomic<bool> stopped = false;
};

/// Sums voices into mono samples. Voices are added on the frame thread and rendered on the output's.
class VoiceMix {
public:
    void Add(std::shared_ptr<Voice> voice);
    /// A paused mix is silent and keeps its place.
    void SetPaused(bool isPaused) { paused = isPaused; }
    void Render(std::span<float> output, int sampleRate);

private:
    std::mutex mutex;
    std::vector<std::shared_ptr<Voice>> voices;
    std::atomic<bool> paused = false;
};

} // namespace ostrel

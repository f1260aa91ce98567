#include "platform/audio/VoiceMix.h"

#include <algorithm>
#include <cmath>

namespace ostrel {
namespace {

/// A jump in gain is heard as a click, so every change is spread over at least this long.
constexpr float GainSlewSeconds = 0.01f;
constexpr float FullScale = 32768;
/// Louder sums are bent towards full scale instead of being cut off there.
constexpr float LimiterKnee = 0.8f;

float SampleAtCursor(const Voice& voice)
{
    const QList<qint16>& samples = voice.clip.samples;
    const auto index = qsizetype(voice.cursor);
    const qsizetype next = index + 1 < samples.size() ? index + 1 : voice.loops ? 0 : index;
    return std::lerp(float(samples[index]), float(samples[next]), float(voice.cursor - index)) / FullScale;
}

/// Returns whether the voice has more to play.
bool AddVoice(Voice& voice, std::span<float> output, int sampleRate)
{
    const bool stopped = voice.stopped;
    const float target = stopped ? 0 : voice.targetGain.load();
    const float slew = 1 / (GainSlewSeconds * sampleRate);
    const double step = double(voice.clip.sampleRate) / sampleRate;
    const double end = voice.clip.samples.size();
    for (float& sample : output) {
        if (voice.cursor >= end) {
            if (!voice.loops || end == 0)
                return false;
            voice.cursor = std::fmod(voice.cursor, end);
        }
        voice.gain = std::clamp(target, voice.gain - slew, voice.gain + slew);
        sample += voice.gain * SampleAtCursor(voice);
        voice.cursor += step;
    }
    return !stopped || voice.gain > 0;
}

float Limit(float sample)
{
    constexpr float Headroom = 1 - LimiterKnee;
    const float excess = std::abs(sample) - LimiterKnee;
    return excess <= 0 ? sample : std::copysign(LimiterKnee + Headroom * std::tanh(excess / Headroom), sample);
}

} // namespace

void VoiceMix::Add(std::shared_ptr<Voice> voice)
{
    const std::lock_guard lock(mutex);
    voices.push_back(std::move(voice));
}

void VoiceMix::Render(std::span<float> output, int sampleRate)
{
    std::ranges::fill(output, 0.0f);
    if (paused)
        return;
    const std::lock_guard lock(mutex);
    std::erase_if(voices, [&](const auto& voice) { return !AddVoice(*voice, output, sampleRate); });
    std::ranges::transform(output, output.begin(), Limit);
}

} // namespace ostrel

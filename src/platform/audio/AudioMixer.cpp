/*
 * Plays clips on sources that keep their own time by the frame clock, and passes the sound on as a
 * voice where a mix is open. Play asks the mixer for that mix: the recording if there is one, else
 * the opened device. Without a mix the source runs the same way, only silently. Source and mix
 * share the voice, through which later volume changes and stops reach the sound.
 */
#include "platform/audio/AudioMixer.h"

#include "platform/audio/AudioOutput.h"
#include "platform/audio/AudioRecording.h"
#include "platform/routines/Clock.h"

namespace ostrel {

AudioSource::AudioSource(AudioMixer& mixer)
    : mixer(mixer)
{
}

void AudioSource::Play(const AudioClip& newClip, double from, Repeat newRepeat)
{
    Stop();
    clip = newClip;
    repeat = newRepeat;
    // A start past the end is moved to the end, where a clip played once counts as finished at
    // once.
    offset = from > 0 ? std::min(from, clip.Length()) : 0;
    startedAt = Clock::Get().Time();
    if (VoiceMix* mix = mixer.OpenMix()) {
        voice = std::make_shared<Voice>();
        voice->clip = clip;
        voice->loops = repeat == Repeat::Loop;
        // The cursor counts samples: 0.5 s at 24000 Hz is 12000.
        voice->cursor = offset * clip.sampleRate;
        // From the middle of a wave, full gain at once would click.
        voice->gain = offset > 0 ? 0 : volume;
        voice->targetGain = volume;
        mix->Add(voice);
    }
    mixer.ClipStarted.Dispatch(clip.name);
}

void AudioSource::Stop()
{
    // Taken before the start time is cleared, as Time() needs it. A second Stop finds no start
    // time and keeps the offset.
    offset = Time();
    startedAt.reset();
    if (voice)
        voice->stopped = true;
    voice.reset();
}

void AudioSource::Release()
{
    Stop();
    clip = {};
    offset = 0;
}

bool AudioSource::IsPlaying() const
{
    // A looping clip's time wraps before it reaches the length, so it plays until it is stopped.
    // An empty clip is never playing.
    return startedAt && Time() < clip.Length();
}

double AudioSource::Time() const
{
    const double time = offset + (startedAt ? Clock::Get().Time() - *startedAt : 0);
    const double length = clip.Length();
    // After 7 s, a clip of 3 s is at 1 when it loops and at 3 when it does not.
    return repeat == Repeat::Loop && length > 0 ? std::fmod(time, length) : std::min(time, length);
}

void AudioSource::SetVolume(float newVolume)
{
    fade.Stop();
    ApplyVolume(newVolume);
}

void AudioSource::FadeTo(float target, double seconds)
{
    fade.Stop();
    if (target != volume)
        fade = StartRoutine(Fade(target, seconds));
}

Routine AudioSource::Fade(float target, double seconds)
{
    const float from = volume;
    const double start = Clock::Get().Time();
    // With no duration the loop, and its division, is skipped and the target applies directly.
    for (double elapsed = 0; elapsed < seconds; elapsed = Clock::Get().Time() - start) {
        ApplyVolume(std::lerp(from, target, float(elapsed / seconds)));
        co_await NextFrame();
    }
    ApplyVolume(target);
}

void AudioSource::ApplyVolume(float newVolume)
{
    volume = std::clamp(newVolume, 0.0f, 1.0f);
    if (voice)
        voice->targetGain = volume;
}

AudioMixer::AudioMixer() = default;
AudioMixer::~AudioMixer() = default;

void AudioMixer::OpenOutput()
{
    if (!output)
        output = std::make_unique<AudioOutput>();
}

void AudioMixer::RecordTo(const QString& path)
{
    // The old recording is finished before the new one opens its file, which may have the same
    // path.
    recording.reset();
    recording = std::make_unique<AudioRecording>(path);
}

void AudioMixer::StopRecording()
{
    recording.reset();
}

VoiceMix* AudioMixer::OpenMix() const
{
    if (recording)
        return &recording->Mix();
    return output && output->IsOpen() ? &output->Mix() : nullptr;
}

void AudioMixer::SetPaused(bool isPaused)
{
    if (output)
        output->Mix().SetPaused(isPaused);
}

AudioSource& AudioMixer::AddSource()
{
    // A deque does not move its elements when it grows at the end, so references handed out
    // earlier stay valid.
    return sources.emplace_back(*this);
}

QList<const AudioSource*> AudioMixer::Playing() const
{
    QList<const AudioSource*> playing;
    for (const AudioSource& source : sources) {
        if (source.IsPlaying())
            playing.append(&source);
    }
    return playing;
}

} // namespace ostrel

#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/signals/Owner.h"

#include <QStringList>
#include <deque>

namespace ostrel {

class AudioMixer;
class AudioOutput;
class AudioRecording;
class VoiceMix;
struct Voice;

/// Plays one clip at a time. Its position and its fades follow the frame clock, so it behaves the same with a sound
/// device and without one.
class AudioSource : public Owner {
public:
    enum class Repeat { Once, Loop };

    explicit AudioSource(AudioMixer& mixer);

    /// Replaces what is playing. `from` is in seconds, and is kept within the clip.
    void Play(const AudioClip& newClip, double from = 0, Repeat newRepeat = Repeat::Once);
    void Stop();
    /// Stops and lets go of the clip, so that its samples can go with the table that loaded them.
    void Release();
    bool IsPlaying() const;
    /// The clip that was played last.
    const AudioClip& Clip() const { return clip; }
    /// Seconds into the clip; where it was stopped, once it is.
    double Time() const;

    float Volume() const { return volume; }
    /// Both end a fade that is under way.
    void SetVolume(float newVolume);
    void FadeTo(float target, double seconds);

private:
    Routine Fade(float target, double seconds);
    void ApplyVolume(float newVolume);

    AudioMixer& mixer;
    AudioClip clip;
    Repeat repeat = Repeat::Once;
    double offset = 0;
    std::optional<double> startedAt;
    float volume = 1;
    RoutineHandle fade;
    std::shared_ptr<Voice> voice;
};

/// Owns the sources and mixes them into one output. It is silent until that is opened.
class AudioMixer {
public:
    AudioMixer();
    ~AudioMixer();

    /// The name of each clip as it starts.
    Signal<QString> ClipStarted;

    /// Opens the machine's default sound device, if it has one, in the background. Clips that start before it is open
    /// are not heard.
    void OpenOutput();
    /// From now on, writes the mix to a WAV file in place of the device, until `StopRecording`. Clips that are already
    /// playing are not heard in it. Throws `std::runtime_error` when the file cannot be written.
    void RecordTo(const QString& path);
    void StopRecording();
    /// Holds the output while the application, and with it frame time, is paused.
    void SetPaused(bool isPaused);

    /// The source lives as long as the mixer.
    AudioSource& AddSource();
    /// The sources that are playing, oldest first.
    QList<const AudioSource*> Playing() const;

private:
    friend class AudioSource;

    /// Where a clip that starts now is mixed; none while nothing is open.
    VoiceMix* OpenMix() const;

    std::deque<AudioSource> sources;
    std::unique_ptr<AudioOutput> output;
    std::unique_ptr<AudioRecording> recording;
};

} // namespace ostrel

#pragma once

#include "platform/bundles/ContentBundle.h"

namespace ostrel::megatournament {

/// What the module brings besides its panels. Its sounds are Ludo's board sounds, bundled with the module; the
/// lobby hands them to the audio service. The turn timer's ring takes its colours from the shared seat.
struct MT_GameplayAssets {
    QList<AudioClip> audioClips;

    static MT_GameplayAssets Load() { return {ContentBundle::AudioClips("megatournament")}; }
};

} // namespace ostrel::megatournament

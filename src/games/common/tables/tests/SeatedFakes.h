#pragma once

#include "support/SilentServices.h"

// The seated games' tests know the common stand-ins by these names.

namespace ostrel::games {

using FakeConnection = test::FakeConnection;
using FakeSocketService = test::FakeSocketService;
using FakeAudio = test::SilentAudio;
using FakeAppModel = test::SilentAppModel;

/// Each key's text is "[key]", so that a test sees which one was shown.
class FakeTexts : public test::SilentTexts {
public:
    FakeTexts()
        : SilentTexts([](const QString& key) { return '[' + key + ']'; })
    {
    }
};

} // namespace ostrel::games

#pragma once

#include "platform/injection/Injector.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/PreferenceFile.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

namespace ostrel::games {

/// A game's gameplay model whose preferences are in a folder of the test's own.
template <class Model>
struct GameplayModelFixture : testing::Test {
    GameplayModelFixture()
    {
        injector->Share<PreferenceFile>(preferences);
        model.SetInjector(injector);
    }

    QTemporaryDir folder;
    PreferenceFile preferences{DataFolder(folder.path())};
    std::shared_ptr<Injector> injector = std::make_shared<Injector>();
    Model model;
};

} // namespace ostrel::games

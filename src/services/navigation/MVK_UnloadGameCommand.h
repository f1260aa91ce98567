#pragma once

#include "core/commands/MVK_Command.h"

namespace ostrel::services {

/// Leaves the loaded game for the home screen. The shell's connection stays.
class MVK_UnloadGameCommand : public MVK_Command {
public:
    void Execute() override;

private:
    void UnloadGame();
};

} // namespace ostrel::services

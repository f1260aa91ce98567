#pragma once

#include "platform/injection/Context.h"

namespace ostrel::ludo {

/// The mediators and commands of a match, which end with its scene. Models and signals are the application's.
class KDO_GameContext : public Context {
public:
    using Context::Context;

protected:
    void SetUpBindings() override;

private:
    void BindViews();
    void BindCommands();
};

} // namespace ostrel::ludo

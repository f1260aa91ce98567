#pragma once

#include "platform/injection/Context.h"
#include "platform/scene/ContextView.h"

namespace ostrel::megatournament {

/// The mediators and commands of an entry's game, which end with its scene. Models and signals are the application's.
class MT_GameContext : public Context {
public:
    using Context::Context;

protected:
    void SetUpBindings() override;

private:
    void BindViews();
    void BindCommands();
};

/// The root of the game's scene.
class MT_GameRoot : public ContextView {
    Q_OBJECT
    QML_ELEMENT

protected:
    std::unique_ptr<Context> CreateContext(std::shared_ptr<Injector> parent) override;
    void OnCreate() override;
};

} // namespace ostrel::megatournament

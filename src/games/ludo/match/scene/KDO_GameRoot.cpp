#include "games/ludo/match/scene/KDO_GameRoot.h"

#include "games/ludo/match/scene/KDO_GameContext.h"
#include "platform/scene/Stage.h"

namespace ostrel::ludo {

std::unique_ptr<Context> KDO_GameRoot::CreateContext(std::shared_ptr<Injector> parent)
{
    return std::make_unique<KDO_GameContext>(std::move(parent));
}

void KDO_GameRoot::OnCreate()
{
    // Last of the children, so that its waiting screen covers the board.
    Stage::Get().Instantiate("KDO_GameManager_Bundle", this);
}

} // namespace ostrel::ludo

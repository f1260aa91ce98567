/*
 * Has the stage build a spare copy of a panel ahead of its use; a name without a template is
 * passed over silently.
 */
#include "games/common/gameplay/ScreenAhead.h"

#include "platform/scene/Stage.h"
#include "platform/scene/Templates.h"

namespace ostrel::games {

void BuildAhead(const QString& panel, QObject* owner)
{
    Stage& stage = Stage::Get();
    if (stage.GetTemplates().Contains(panel))
        stage.BuildSpare(&stage.GetTemplates().Get(panel), true, owner);
}

} // namespace ostrel::games

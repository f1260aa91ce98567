#pragma once

#include "platform/scene/SceneObject.h"
#include "ui/pictures/Surface.h"
#include "ui/text/Label.h"

namespace ostrel::games {

/// A rank, or a range of them, on a plate that is gold, silver or bronze for the first three.
class RankMedalView : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(ostrel::Surface, plate)
    SCENE_REF(ostrel::Label, rankText)

public:
    /// 0 is a player without a rank.
    void SetRank(int rank) { SetRanks(rank, rank); }
    void SetRanks(int first, int last);
};

} // namespace ostrel::games

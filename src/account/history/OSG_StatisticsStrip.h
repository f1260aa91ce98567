#pragma once

#include "platform/scene/SceneObject.h"
#include "ui/text/Label.h"

namespace ostrel::account {

/// Games played, games won and money earned, side by side.
class OSG_StatisticsStrip : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Label, totalMatchesText)
    SCENE_REF(Label, wonMatchesText)
    SCENE_REF(Label, moneyEarnedText)

public:
    void SetStatistics(int totalMatches, int wonMatches, float earnedMoney);
};

} // namespace ostrel::account

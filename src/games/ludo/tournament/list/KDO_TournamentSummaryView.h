#pragma once

#include "core/views/MVK_EventView.h"
#include "ui/choices/Slider.h"
#include "ui/text/Label.h"

namespace ostrel::ludo {

struct TournamentItem;

/// What every card of a tournament says: name, prize pool, fee, format, and how full it is.
class KDO_TournamentSummaryView : public MVK_EventView {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(ostrel::Label, tournamentNameText)
    SCENE_REF(ostrel::Label, prizePoolText)
    SCENE_REF(ostrel::Label, entryAmountText)
    SCENE_REF(ostrel::Label, playersTypeText)
    SCENE_REF(ostrel::Label, roundsText)
    SCENE_REF(ostrel::Label, winnersText)
    SCENE_REF(ostrel::Label, playersCountText)
    SCENE_REF(ostrel::ProgressBar, playersBar)

public:
    void Show(const TournamentItem& item);

private:
    void ShowCount(Label* label, int count, const QString& oneKey, const QString& manyKey);
};

} // namespace ostrel::ludo

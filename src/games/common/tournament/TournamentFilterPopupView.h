#pragma once

#include "core/panels/MVK_PanelView.h"
#include "games/common/tournament/TournamentFilter.h"
#include "ui/buttons/Button.h"
#include "ui/choices/Toggle.h"

namespace ostrel::games {

struct TournamentFilterPopupVo : MVK_PopupVo {
    using MVK_PopupVo::MVK_PopupVo;

    TournamentFilter filter;
    /// The key of the text that refuses an empty choice. Without one, such a choice is applied.
    QString nothingChosenKey;
    std::function<void(const TournamentFilter&)> OnApplied;
};

/// Lets the player combine a range of fees, a number of players and a kind of prize table.
class TournamentFilterPopupView : public MVK_PanelView {
    Q_OBJECT
    QML_ELEMENT
    /// One for each range of fees, from the lowest up.
    SCENE_LIST(ostrel::Toggle, betToggles)
    /// Two, then four.
    SCENE_LIST(ostrel::Toggle, playersToggles)
    /// One, then several.
    SCENE_LIST(ostrel::Toggle, winnerToggles)
    SCENE_REF(ostrel::Label, errorMessage)
    SCENE_REF(ostrel::Button, closeFilterButton)
    SCENE_REF(ostrel::Button, clearAllButton)
    SCENE_REF(ostrel::Button, applyFilterButton)

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void ShowFilter(const TournamentFilter& filter);
    TournamentFilter ChosenFilter() const;
    void ApplyFilter();
    void Close();
};

} // namespace ostrel::games

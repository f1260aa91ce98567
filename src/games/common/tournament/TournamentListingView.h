#pragma once

#include "core/panels/MVK_ScrollView.h"
#include "games/common/tournament/TournamentFilter.h"
#include "ui/buttons/Button.h"
#include "ui/choices/Tabs.h"
#include "ui/choices/Toggle.h"

namespace ostrel::games {

/// The part of a lobby that lists tournaments: tabs for the sections, filters, and the cards.
class TournamentListingView : public MVK_ScrollView {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(ostrel::Tabs, sectionTabs)
    /// Each is named for its filter: "All Toggle", "Two Players Toggle", "Four Players Toggle", "One Winner Toggle" or
    /// "Multi Winner Toggle".
    SCENE_LIST(ostrel::Toggle, filterToggles)
    SCENE_REF(ostrel::Button, openFilterButton)
    /// What an empty list says.
    SCENE_REF(ostrel::Label, tournamentInfoText)

public:
    Signal<int> titleToggleClick;
    Signal<TournamentFilter> filterToggleClick;
    Signal<> OpenCustomFilter;

    /// Lights the quick filter that stands for this one, or else the button of the custom filter.
    void ShowFilter(const TournamentFilter& filter);

protected:
    void OnCreate() override;
};

} // namespace ostrel::games

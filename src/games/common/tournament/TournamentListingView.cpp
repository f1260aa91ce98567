/*
 * Translates clicks on tabs and filter toggles into signals for the mediator, and shows the filter
 * it settles on. FilterOf links a toggle's object name to a filter in both directions: what a
 * click sends, and which toggle ShowFilter lights.
 */
#include "games/common/tournament/TournamentListingView.h"

namespace ostrel::games {
namespace {

TournamentFilter FilterOf(const Toggle& toggle)
{
    static const QMap<QString, TournamentFilter> quickFilters{
        {"Two Players Toggle", {std::nullopt, 2, {}}},
        {"Four Players Toggle", {std::nullopt, 4, {}}},
        {"One Winner Toggle", {std::nullopt, 0, "single"}},
        {"Multi Winner Toggle", {std::nullopt, 0, "multi"}},
    };
    // A name outside the map, such as "All Toggle", yields the default filter, which lets
    // everything through.
    return quickFilters.value(toggle.objectName());
}

} // namespace

void TournamentListingView::OnCreate()
{
    Listen(sectionTabs->Selected, [this](int section) {
        PlayClickSound();
        titleToggleClick.Dispatch(section);
    });
    for (Toggle* toggle : filterToggles) {
        Listen(toggle->ValueChanged, [this, toggle](bool isOn) {
            // A toggle going off is ignored, so switching from one to another sends one filter.
            if (!isOn)
                return;
            PlayClickSound();
            filterToggleClick.Dispatch(FilterOf(*toggle));
        });
    }
    ListenToClick(openFilterButton->Clicked, OpenCustomFilter);
}

void TournamentListingView::ShowFilter(const TournamentFilter& filter)
{
    // Two players with a fee range equals no quick filter, so this stays true and the button is
    // highlighted.
    bool isCustom = true;
    for (Toggle* toggle : filterToggles) {
        toggle->SetOnWithoutNotify(FilterOf(*toggle) == filter);
        isCustom = isCustom && !toggle->IsOn();
    }
    openFilterButton->SetButtonKind(isCustom ? Button::Highlight : Button::Secondary);
}

} // namespace ostrel::games

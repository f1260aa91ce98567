/*
 * Turns three groups of toggles into a TournamentFilter and back. Each group is matched by
 * position to a constant list, with -1 as the index of no choice. OnStart shows the filter the
 * request carries, and applying reads the toggles afresh, hands the result to the request's
 * callback and closes the panel. Until then the choice lives only in the toggles.
 */
#include "games/common/tournament/TournamentFilterPopupView.h"

#include "core/extensions/MVK_CurrencyExtensions.h"
#include "core/requests/MVK_PanelSignals.h"
#include "platform/text/Format.h"

namespace ostrel::games {
namespace {

using FeeRange = TournamentFilter::FeeRange;
using Toggles = QList<Ref<Toggle>>;

/// The query needs an upper bound even for the last range.
constexpr int NoFeeLimit = 10'000'000;
// The order must match betToggles in the scene, since a toggle's index picks its range.
// Neighbouring ranges share a bound, so a fee of 10 fits both of the first two.
const QList<FeeRange> FeeRanges{{1, 10}, {10, 100}, {100, 200}, {200, 300}, {300, 1000}, {1000, NoFeeLimit}};
const QList<int> PlayerCounts{2, 4};
const QStringList WinnerCounts{"single", "multi"};

/// -1 when none is on.
qsizetype IndexOfChosen(const Toggles& toggles)
{
    const auto chosen = std::ranges::find_if(toggles, [](const Toggle* toggle) { return toggle->IsOn(); });
    return chosen == toggles.end() ? -1 : chosen - toggles.begin();
}

void Choose(const Toggles& toggles, qsizetype chosen)
{
    // An index of -1 matches no toggle and so clears the whole group.
    for (qsizetype index = 0; index < toggles.size(); ++index)
        toggles[index]->SetOnWithoutNotify(index == chosen);
}

} // namespace

void TournamentFilterPopupView::OnCreate()
{
    for (qsizetype index = 0; index < betToggles.size(); ++index) {
        // The last range reads as "1000+", so its artificial upper bound is not shown.
        const auto [least, most] = FeeRanges.value(index);
        betToggles[index]->Caption()->SetText(ToCurrency(Format(most == NoFeeLimit ? "{0}+" : "{0}-{1}", least, most)));
    }
    for (Toggle* toggle : betToggles + playersToggles + winnerToggles) {
        Listen(toggle->ValueChanged, [this](bool isOn) {
            if (isOn)
                PlayClickSound();
        });
    }
    ListenToClick(closeFilterButton->Clicked, &TournamentFilterPopupView::Close);
    // This clears only the toggles; the list behind keeps its filter until the player applies.
    ListenToClick(clearAllButton->Clicked, [this] { ShowFilter({}); });
    ListenToClick(applyFilterButton->Clicked, &TournamentFilterPopupView::ApplyFilter);
}

void TournamentFilterPopupView::OnStart()
{
    MVK_PanelView::OnStart();
    if (const auto request = RequestAs<TournamentFilterPopupVo>())
        ShowFilter(request->filter);
}

void TournamentFilterPopupView::ShowFilter(const TournamentFilter& filter)
{
    // A range that is not in the list gives -1 and lights nothing. The same holds for the default
    // player count of 0 and the empty winner count below.
    Choose(betToggles, filter.fee ? FeeRanges.indexOf(*filter.fee) : -1);
    Choose(playersToggles, PlayerCounts.indexOf(filter.playersPerGame));
    Choose(winnerToggles, WinnerCounts.indexOf(filter.winnerCount));
}

TournamentFilter TournamentFilterPopupView::ChosenFilter() const
{
    TournamentFilter filter;
    if (const qsizetype range = IndexOfChosen(betToggles); range >= 0)
        filter.fee = FeeRanges.value(range);
    // With nothing chosen the index is -1, for which value() returns 0, or an empty string for the
    // winners: the filter's own defaults.
    filter.playersPerGame = PlayerCounts.value(IndexOfChosen(playersToggles));
    filter.winnerCount = WinnerCounts.value(IndexOfChosen(winnerToggles));
    return filter;
}

void TournamentFilterPopupView::ApplyFilter()
{
    const auto request = RequestAs<TournamentFilterPopupVo>();
    if (!request)
        return Close();
    const TournamentFilter filter = ChosenFilter();
    // The refusal leaves the panel open, so the player can still choose something or close it.
    if (filter.IsEmpty() && !request->nothingChosenKey.isEmpty())
        return errorMessage->SetKey(request->nothingChosenKey);
    request->OnApplied(filter);
    Close();
}

void TournamentFilterPopupView::Close()
{
    panelSignals->ClosePanel.Dispatch(this);
}

} // namespace ostrel::games

/*
 * Runs a scroll view from a small template on a stage, with a clock stepped by hand. Two delegates
 * compete for one list, which shows that the first keeps supplying the cells while the last
 * callback hears of scrolling.
 */
#include "core/panels/MVK_ScrollView.h"

#include "core/views/MVK_CellView.h"
#include "platform/routines/Clock.h"
#include "platform/scene/Stage.h"
#include "platform/scene/Templates.h"

#include <gtest/gtest.h>

namespace ostrel {
namespace {

struct Entries : Owner, ListDelegate {
    int count = 0;
    int scrolls = 0;

    int GetNumberOfCells() override { return count; }
    double GetCellViewSize(int) override { return 100; }
    ListCell* GetCellView(RecyclingList& list, int) override { return list.GetCellView<MVK_CellView>(); }
    void OnScrolled() { ++scrolls; }
};

TEST(MVK_ScrollView, KeepsItsFirstDelegateAndItsLastCallbackAndItsPlace)
{
    Clock clock(Clock::Mode::Manual);
    Stage stage;
    stage.GetTemplates().Add("Listing", R"(
        import Ostrel.Ui
        import Ostrel.Core
        MVK_ScrollView {
            listScroller: list
            RecyclingList { id: list; width: 500; height: 500; spacing: 0; cellTemplate: MVK_CellView { } }
        })");
    auto* view = stage.Instantiate<MVK_ScrollView>("Listing", stage.Canvas());
    Entries first;
    Entries second;
    view->SetDelegate(&first, &Entries::OnScrolled);
    // The list keeps `first`, but the callback is replaced all the same.
    view->SetDelegate(&second, &Entries::OnScrolled);
    // `first` still counts no cells, so the empty look appears.
    view->ListScroller->ShowStatus(true);
    EXPECT_TRUE(view->NoData()->isVisible());

    first.count = 30;
    clock.Step();
    // Cells are 100 high without spacing, so position 1000 puts cell 10 at the top.
    view->ListScroller->SetScrollPosition(1000);
    EXPECT_EQ(first.scrolls, 0);
    EXPECT_EQ(second.scrolls, 1);

    // Without snapping, the reload keeps cell 10 in place.
    view->ReloadData(false);
    EXPECT_EQ(view->ListScroller->ActiveCells().at(0)->DataIndex(), 10);
    view->ReloadData(true);
    EXPECT_EQ(view->ListScroller->ActiveCells().at(0)->DataIndex(), 0);
}

} // namespace
} // namespace ostrel

/*
 * Passes calls on to the recycling list, which holds the cells and the scroll position.
 */
#include "core/panels/MVK_ScrollView.h"

namespace ostrel {

void MVK_ScrollView::ReloadData(bool snapToTop)
{
    ListScroller->ReloadData(snapToTop);
    RefreshActiveCellViews();
}

void MVK_ScrollView::RefreshActiveCellViews()
{
    ListScroller->RefreshActiveCellViews();
}

void MVK_ScrollView::SetScrolledCallback(std::function<void()> scrolled)
{
    // Without this the earlier callback would go on hearing of scrolling beside the new one.
    StopListening(ListScroller->Scrolled);
    Listen(ListScroller->Scrolled, std::move(scrolled));
}

} // namespace ostrel

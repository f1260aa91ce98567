/*
 * Turns clicks into signals and translates between tab numbers and positions in the bar, which
 * differ once a tab is hidden.
 */
#include "core/panels/MVK_PagedListView.h"

namespace ostrel {

void MVK_PagedListView::OnCreate()
{
    MVK_ScrollView::OnCreate();
    if (closeButton)
        ListenToClick(closeButton->Clicked, CloseClickAction);
    if (tabs)
        Listen(tabs->Selected, &MVK_PagedListView::OnTabClick);
}

void MVK_PagedListView::MarkTab(int tab)
{
    if (tabs && tab != hiddenTab)
        tabs->SetCurrent(tab > hiddenTab ? tab - 1 : tab);
}

void MVK_PagedListView::HideTab(int tab)
{
    hiddenTab = tab;
    QStringList keys = tabs->Keys();
    keys.removeAt(tab);
    tabs->SetKeys(keys);
}

void MVK_PagedListView::OnTabClick(int position)
{
    PlayClickSound();
    // With tab 1 of 0, 1, 2 hidden, position 1 is tab 2, and MarkTab(2) selects position 1.
    TabClickAction.Dispatch(position >= hiddenTab ? position + 1 : position);
}

} // namespace ostrel

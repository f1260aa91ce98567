/*
 * Reports clicks on the close button and the tabs, and keeps tab numbers steady when one tab is
 * hidden.
 */
#include "account/history/OSG_PagedListView.h"

namespace ostrel::account {

void OSG_PagedListView::OnCreate()
{
    MVK_ScrollView::OnCreate();
    if (closeButton)
        ListenToClick(closeButton->Clicked, CloseClickAction);
    if (tabs)
        Listen(tabs->Selected, &OSG_PagedListView::OnTabClick);
}

void OSG_PagedListView::MarkTab(int tab)
{
    // With tab 1 hidden, tab 2 stands at position 1.
    if (tabs && tab != hiddenTab)
        tabs->SetCurrent(tab > hiddenTab ? tab - 1 : tab);
}

void OSG_PagedListView::HideTab(int tab)
{
    hiddenTab = tab;
    QStringList keys = tabs->Keys();
    keys.removeAt(tab);
    tabs->SetKeys(keys);
}

void OSG_PagedListView::OnTabClick(int position)
{
    PlayClickSound();
    // The reverse of MarkTab: with tab 1 hidden, position 1 means tab 2.
    TabClickAction.Dispatch(position >= hiddenTab ? position + 1 : position);
}

} // namespace ostrel::account

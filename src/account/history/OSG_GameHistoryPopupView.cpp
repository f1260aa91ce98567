/*
 * Turns a choice in the game picker into a tab click and labels the columns.
 */
#include "account/history/OSG_GameHistoryPopupView.h"

namespace ostrel::account {

void OSG_GameHistoryPopupView::OnCreate()
{
    MVK_PagedListView::OnCreate();
    Listen(gamesListDropdown->ValueChanged, &OSG_GameHistoryPopupView::OnTabClick);
}

void OSG_GameHistoryPopupView::SetHeadings(const QStringList& keys)
{
    // A column without a key in the list gets an empty one.
    for (int column = 0; column < lables.size(); ++column)
        lables[column]->SetKey(keys.value(column));
}

} // namespace ostrel::account

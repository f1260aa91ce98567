/*
 * Replaces the loader with the received searches, row by row from the top; rows left over are
 * hidden, and an empty list shows the no-data object instead.
 */
#include "games/ludo/search/KDO_OngoingSearchView.h"

namespace ostrel::ludo {

void KDO_OngoingSearchView::InitActiveMatchList(const QList<KDO_OngoingSearch>& searches)
{
    loadingObject->setVisible(false);
    noDataObject->setVisible(searches.isEmpty());
    for (int row = 0; row < activeMatchList.size(); ++row) {
        activeMatchList[row]->setVisible(row < searches.size());
        if (row < searches.size())
            activeMatchList[row]->Init(searches[row]);
    }
}

} // namespace ostrel::ludo

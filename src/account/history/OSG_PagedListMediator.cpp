/*
 * Loads and shows lists that arrive in pages. Registering requests a first page for each list and
 * shows the first tab. Scrolling to the end requests the next page, and a deep link can switch
 * tabs.
 */
#include "account/history/OSG_PagedListMediator.h"

#include "core/signals/MVK_AppSignals.h"

namespace ostrel::account {

void OSG_PagedListMediator::OnRegister()
{
    MVK_EventMediator::OnRegister();
    Listen(popup->CloseClickAction, &OSG_PagedListMediator::ClosePanel);
    Listen(popup->TabClickAction, &OSG_PagedListMediator::ShowTab);
    Listen(appSignals->GetDeeplinking, &OSG_PagedListMediator::OnDeeplinking);
    popup->SetDelegate(this, &OSG_PagedListMediator::ScrollerScrolled);
    for (int list = 0; list < ListCount(); ++list)
        Load(list, Gathered(list).meta);
    ShowTab(0);
}

void OSG_PagedListMediator::ShowTab(int tab)
{
    // Set before drawing, since the list on show is worked out from it.
    shownTab = tab;
    popup->MarkTab(tab);
    Draw(true);
}

void OSG_PagedListMediator::Draw(bool snapToTop)
{
    popup->ListScroller->ReloadData(snapToTop);
    popup->ListScroller->ShowStatus(Gathered(ShownList()).isLoaded);
    DrawSurroundings();
}

void OSG_PagedListMediator::Load(int list, const MVK_MetaVo& meta)
{
    // Marked before the request goes out, because TakePage drops a page for a list that is not
    // marked.
    loadingLists.insert(list);
    RequestPage(list, meta);
}

void OSG_PagedListMediator::ScrollerScrolled()
{
    const int list = ShownList();
    MVK_MetaVo next = Gathered(list).meta;
    if (popup->ListScroller->IsAtEnd() && !loadingLists.contains(list) && next.CanContinue())
        Load(list, next);
}

void OSG_PagedListMediator::OnDeeplinking(const QString& segment)
{
    const QStringList links = TabLinks();
    for (int tab = 0; tab < links.size(); ++tab) {
        // An empty word must be skipped, as it would be found in any segment. The first match
        // wins.
        if (!links[tab].isEmpty() && segment.contains(links[tab], Qt::CaseInsensitive))
            return ShowTab(tab);
    }
}

} // namespace ostrel::account

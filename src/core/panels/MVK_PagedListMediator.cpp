/*
 * Keeps paged lists filled while the player switches and scrolls. Load marks a list as waiting and
 * asks for a page; the answer reaches TakePage, which clears the mark and redraws if that list is
 * on show. Reaching the end of the shown list starts the next round.
 */
#include "core/panels/MVK_PagedListMediator.h"

#include "core/signals/MVK_AppSignals.h"

namespace ostrel {

void MVK_PagedListMediator::OnRegister()
{
    MVK_EventMediator::OnRegister();
    Listen(popup->CloseClickAction, &MVK_PagedListMediator::ClosePanel);
    Listen(popup->TabClickAction, &MVK_PagedListMediator::ShowTab);
    Listen(appSignals->GetDeeplinking, &MVK_PagedListMediator::OnDeeplinking);
    popup->SetDelegate(this, &MVK_PagedListMediator::ScrollerScrolled);
    if (!LoadsEveryListAtOnce())
        return;
    for (int list = 0; list < ListCount(); ++list)
        Load(list);
    ShowTab(0);
}

void MVK_PagedListMediator::ShowTab(int tab)
{
    shownTab = tab;
    popup->MarkTab(tab);
    Draw(true);
}

void MVK_PagedListMediator::ShowList(int list)
{
    shownTab = list;
    if (!HasFirstPage(list) && !IsLoading(list))
        Load(list);
    Draw(true);
}

void MVK_PagedListMediator::Draw(bool snapToTop)
{
    popup->ListScroller->ReloadData(snapToTop);
    ShowState();
}

void MVK_PagedListMediator::ShowState()
{
    popup->ListScroller->ShowStatus(IsLoaded(ShownList()));
    DrawSurroundings();
}

void MVK_PagedListMediator::Load(int list)
{
    // Marked before the request goes out, so that an answer given at once still finds its list
    // waiting.
    loadingLists.insert(list);
    RequestPage(list);
}

bool MVK_PagedListMediator::TakePage(int list)
{
    if (!loadingLists.remove(list))
        return false;
    if (list == ShownList())
        Draw(false);
    return true;
}

void MVK_PagedListMediator::PagesFailed()
{
    // The marks of all lists go, not just one, so scrolling to an end can ask again.
    loadingLists.clear();
    ShowState();
}

void MVK_PagedListMediator::ScrollerScrolled()
{
    const int list = ShownList();
    // HasNextPage comes last because MVK_MetaPagedListMediator stores the next request in it,
    // which Load then uses up.
    if (popup->ListScroller->IsAtEnd() && !loadingLists.contains(list) && HasNextPage(list))
        Load(list);
}

void MVK_PagedListMediator::OnDeeplinking(const QString& segment)
{
    const QStringList links = TabLinks();
    for (int tab = 0; tab < links.size(); ++tab) {
        // An empty word has to be skipped, as every segment contains it.
        if (!links[tab].isEmpty() && segment.contains(links[tab], Qt::CaseInsensitive))
            return ShowTab(tab);
    }
}

bool MVK_MetaPagedListMediator::HasNextPage(int list)
{
    MVK_MetaVo next = Gathered(list).meta;
    if (!next.CanContinue())
        return false;
    nextMeta.insert(list, next);
    return true;
}

void MVK_MetaPagedListMediator::RequestPage(int list)
{
    // Taken out, so a stored request serves once; a first page has none and uses the gathered
    // meta.
    RequestPage(list, nextMeta.contains(list) ? nextMeta.take(list) : Gathered(list).meta);
}

} // namespace ostrel

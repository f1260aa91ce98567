#pragma once

#include "core/backend/MVK_MetaVo.h"
#include "core/panels/MVK_PagedListView.h"
#include "core/views/MVK_EventMediator.h"

namespace ostrel {

/// A popup of paged lists, one shown at a time: its tabs, or a game's rounds. It fetches a list's first page (of every
/// list at once, or of each when it is first shown) and a further one whenever the list on show is scrolled to its end.
/// Each list waits for its own page, so that none is asked for twice or passed over, and an answer that nothing waits
/// for is dropped.
class MVK_PagedListMediator : public MVK_EventMediator, public ListDelegate {
public:
    double GetCellViewSize(int) override { return RowHeight; }

protected:
    static constexpr double RowHeight = 128;

    /// A subclass listens for its pages first, and then calls this.
    void OnRegister() override;

    /// The lists are numbered from 0, or by a game's own numbers when it shows them itself with `ShowList`.
    virtual int ListCount() const = 0;
    /// Whether a page of the list has come, which ends its loading look.
    virtual bool IsLoaded(int list) const = 0;
    /// Whether a list that is shown has its first page, or is to be asked for it.
    virtual bool HasFirstPage(int list) const { return IsLoaded(list); }
    /// At the end of the list, with no page under way: whether to ask for another.
    virtual bool HasNextPage(int list) = 0;
    /// Asks for the list's next page, the first if it has none.
    virtual void RequestPage(int list) = 0;
    /// False for lists that are fetched only when first shown.
    virtual bool LoadsEveryListAtOnce() const { return true; }
    /// The list that feeds the tab on show.
    virtual int ShownList() const { return shownTab; }
    /// For each tab, the word of a deep link that shows it; empty for one that no link reaches.
    virtual QStringList TabLinks() const { return {}; }
    /// Draws what stands around the rows, when the list changes and when its page arrives.
    virtual void DrawSurroundings() { }

    int ShownTab() const { return shownTab; }
    void ShowList(int list);
    bool IsLoading(int list) const { return loadingLists.contains(list); }
    /// False for an answer that nothing waits for, which the caller drops.
    bool TakePage(int list);
    /// The same without drawing, for a caller that draws in its own order.
    bool EndLoading(int list) { return loadingLists.remove(list); }
    /// A request has failed: nothing waits any longer.
    void PagesFailed();
    void Load(int list);
    void Draw(bool snapToTop);
    /// The loading look and the surroundings, without drawing the rows again.
    void ShowState();

private:
    void ShowTab(int tab);
    void ScrollerScrolled();
    void OnDeeplinking(const QString& segment);

    ViewOf<MVK_PagedListView> popup{this};
    int shownTab = 0;
    QSet<int> loadingLists;
};

/// Lists whose pages say where they stand in an MVK_MetaVo, and are gathered in a PagedResponse.
class MVK_MetaPagedListMediator : public MVK_PagedListMediator {
protected:
    virtual const PagedResponse& Gathered(int list) const = 0;
    virtual void RequestPage(int list, const MVK_MetaVo& meta) = 0;

    bool IsLoaded(int list) const override { return Gathered(list).isLoaded; }
    bool HasNextPage(int list) override;
    void RequestPage(int list) final;

    /// Adds an answer to `gathered`, the store of that list.
    template <class Page>
    void TakePage(int list, Page& gathered, const MVK_BackendResponseVo& response)
    {
        const auto page = response.GetData<Page>();
        if (!page || !IsLoading(list))
            return;
        gathered.AddData(*page);
        MVK_PagedListMediator::TakePage(list);
    }

private:
    /// The request of the next page, once the end of its list has been reached.
    QMap<int, MVK_MetaVo> nextMeta;
};

/// The same with a store for each of the `Count` values of the enum `Kind`.
template <class Page, class Kind, int Count>
class MVK_TabbedPagesMediator : public MVK_MetaPagedListMediator {
protected:
    int ListCount() const final { return Count; }
    const PagedResponse& Gathered(int list) const final { return pages.at(list); }

    Kind ShownKind() const { return Kind(ShownTab()); }
    Page& PagesOf(Kind kind) { return pages.at(int(kind)); }
    Page& Shown() { return PagesOf(ShownKind()); }
    void SetData(Kind kind, const MVK_BackendResponseVo& response) { TakePage(int(kind), PagesOf(kind), response); }

private:
    std::array<Page, Count> pages;
};

} // namespace ostrel

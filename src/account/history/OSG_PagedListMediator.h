#pragma once

#include "account/history/OSG_PagedListView.h"
#include "core/history/MVK_MetaVo.h"
#include "core/views/MVK_EventMediator.h"

namespace ostrel::account {

/// Fetches the first page of each of its lists at once, and a further one whenever the list on show is scrolled to its
/// end. Each list waits for its own page, so that none is asked for twice or passed over.
class OSG_PagedListMediator : public MVK_EventMediator, public ListDelegate {
public:
    double GetCellViewSize(int) override { return RowHeight; }

protected:
    static constexpr double RowHeight = 128;

    /// A subclass listens for its pages first, and then calls this.
    void OnRegister() override;

    virtual int ListCount() const = 0;
    virtual const PagedResponse& Gathered(int list) const = 0;
    virtual void RequestPage(int list, const MVK_MetaVo& meta) = 0;
    /// The list that feeds the tab on show.
    virtual int ShownList() const { return shownTab; }
    /// For each tab, the word of a deep link that shows it; empty for one that no link reaches.
    virtual QStringList TabLinks() const { return {}; }
    /// Draws what stands around the rows, when the tab changes and when its page arrives.
    virtual void DrawSurroundings() { }

    int ShownTab() const { return shownTab; }
    /// Adds an answer to `gathered`, the store of that list.
    template <class Page>
    void TakePage(int list, Page& gathered, const MVK_BackendResponseVo& response)
    {
        const auto page = response.GetData<Page>();
        if (!page || !loadingLists.remove(list))
            return;
        gathered.AddData(*page);
        if (list == ShownList())
            Draw(false);
    }

private:
    void ShowTab(int tab);
    void Draw(bool snapToTop);
    void Load(int list, const MVK_MetaVo& meta);
    void ScrollerScrolled();
    void OnDeeplinking(const QString& segment);

    ViewOf<OSG_PagedListView> popup{this};
    int shownTab = 0;
    QSet<int> loadingLists;
};

/// The same with a store for each of the `Count` values of the enum `Kind`.
template <class Page, class Kind, int Count>
class TabbedPagesMediator : public OSG_PagedListMediator {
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

} // namespace ostrel::account

#pragma once

#include "core/backend/MVK_BackendResponseVo.h"

namespace ostrel {

/// Where a paged list stands: the `meta` of every page, and what the request for the next one is made from.
struct MVK_MetaVo {
    int totalCount = 0;
    int skip = 0;
    int limit = 10;

    MVK_MetaVo() = default;
    explicit MVK_MetaVo(int limit);

    /// Moves on to the next page, and says whether there is one. Call it only while no request is under way.
    bool CanContinue();

    void Fields(JsonFields& f) { f("totalCount", totalCount)("skip", skip)("limit", limit); }
};

struct MVK_MetaResponseVo : MVK_BackendResponseVo {
    MVK_MetaVo meta;

    void Fields(JsonFields& f) override { f("meta", meta); }
};

/// The base of a page of a history or a leaderboard, which is also the list that a popup gathers from its pages.
struct PagedResponse : MVK_BackendResponseVo {
    static constexpr int PageSize = 20;

    MVK_MetaVo meta{PageSize};
    bool isLoaded = false; ///< A page has been added.

protected:
    template <class Row>
    void AddPage(QList<Row>& rows, const QList<Row>& pageRows, const MVK_MetaVo& pageMeta)
    {
        rows += pageRows;
        meta = pageMeta;
        isLoaded = true;
    }
};

/// A page whose rows come under "history".
template <class Row>
struct HistoryPage : PagedResponse {
    QList<Row> history;

    void AddData(const HistoryPage& page) { AddPage(history, page.history, page.meta); }

    void Fields(JsonFields& f) override { f("history", history)("meta", meta); }
};

} // namespace ostrel

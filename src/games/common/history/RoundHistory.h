#pragma once

#include "core/backend/MVK_BackendRequestVo.h"
#include "core/backend/MVK_MetaVo.h"
#include "core/commands/MVK_BackendCommand.h"
#include "core/requests/MVK_PanelVo.h"

#include <QDateTime>

namespace ostrel::games {

/// Opens the rounds of one table from its row of the game history. The popup is built in, as it opens while no game is
/// loaded.
struct RoundHistoryPopupVo : MVK_PopupVo {
    explicit RoundHistoryPopupVo(const QString& popupName);

    QString TableID;
    /// Now, until the row sets it.
    QDateTime DateAndTime;
    QString StartAmount;
    QString EndAmount;

    /// The header's markup: the table and its kind, the server's texts escaped.
    virtual QString Heading() const = 0;
};

/// The rounds of a table gathered page by page, five to a page. A round whose `userInfo` holds missing players, as
/// `std::optional`, loses them before it is shown.
template <class Round>
struct RoundHistoryPage : PagedResponse {
    static constexpr int PageSize = 5;

    QList<Round> items;

    RoundHistoryPage() { meta = MVK_MetaVo(PageSize); }

    void AddData(RoundHistoryPage page)
    {
        RemoveNullData(page.items);
        AddPage(items, page.items, page.meta);
    }

    static void RemoveNullData(QList<Round>& rounds)
    {
        if constexpr (requires(Round round) { round.userInfo.front().has_value(); }) {
            for (Round& round : rounds)
                round.userInfo.removeIf([](const auto& player) { return !player.has_value(); });
        }
    }

    void Fields(JsonFields& f) override { f("items", items)("meta", meta); }
};

/// The request for a page: it carries where the list stands to the command, and nothing on the wire.
struct RoundHistoryRequestVo : MVK_BackendRequestVo {
    MVK_MetaVo metaVo{RoundHistoryPage<int>::PageSize};
};

/// Asks for a page of a table's rounds, and lets go when the popup closes, so that a late answer is dropped. Bound to
/// the game's signal of a `RoundHistoryRequestVo` and the table's id; the game names the rest.
class GetRoundHistoryCommand : public MVK_RetryOrCancelCommand {
public:
    void Execute() override;

protected:
    /// With the placeholders of the table's id, the skip and the limit, which are percent-encoded into it.
    virtual QString Endpoint() const = 0;
    virtual QString PopupName() const = 0;
    /// Hands the answer to the popup: as a rule the game's `SetRoundHistory`.
    virtual void Deliver(const MVK_BackendResponseVo& response) = 0;

    void OnSuccess(const MVK_BackendResponseVo& response) override;
};

/// The address of a page of a table's rounds.
QString RoundHistoryAddress(const QString& endpoint, const QString& tableId, const MVK_MetaVo& meta);

} // namespace ostrel::games

#pragma once

#include "core/model/MVK_IAppModel.h"
#include "core/panels/MVK_PagedListMediator.h"
#include "core/panels/MVK_PagedListView.h"
#include "core/views/MVK_CellView.h"
#include "games/common/history/RoundHistory.h"
#include "ui/text/Label.h"

namespace ostrel::games {

/// The rounds of one table: a header of the table, its time and amounts, over a list of rounds that pages as it is
/// scrolled. A game's popup derives from it, and its rows from `RoundHistoryCellView`.
class RoundHistoryPopupView : public MVK_PagedListView {
    Q_OBJECT
    QML_ANONYMOUS
    SCENE_REF(ostrel::Label, tableIdText)
    SCENE_REF(ostrel::Label, dateAndTimeText)
    SCENE_REF(ostrel::Label, startAmountText)
    SCENE_REF(ostrel::Label, endAmountText)
    /// The height of a round's header block in the row template.
    SCENE_VALUE(double, roundHeaderHeight, 150)

public:
    using MVK_PagedListView::MVK_PagedListView;

    /// Empty when opened with another request.
    QString GetTableId() const;
    void SetGameData();

protected:
    void OnStart() override;
};

/// One round: its header block, which every row shares in height, and its players' rows below it.
class RoundHistoryCellView : public MVK_CellView {
    Q_OBJECT
    QML_ANONYMOUS
    SCENE_REF(QQuickItem, textsRect)

public:
    static constexpr int MaxPlayers = 6;

    using MVK_CellView::MVK_CellView;

    double GetTextsHeight() const { return textsRect->height(); }

protected:
    /// False, with the warning under `tag`, for a round of more players than there are rows.
    static bool FitsRows(qsizetype players, const char* tag);
    static QString RoundTime(const QDateTime& createdAt);
};

/// The key of the text that names the player's own row, in place of the user name.
inline constexpr auto RoundHistoryYouKey = "RoundHistory_018";
/// The key of "Round:", before a round's id or number.
inline constexpr auto RoundHistoryRoundKey = "RoundHistory_019";

/// "You" in the current language for the player's own row, else the name as the server sent it.
QString RoundHistoryPlayerName(const MVK_ILocalizationService& texts, const QString& username, bool isMe);

/// The height of a round of `players`: nothing for none, and only the header for more than there are rows.
double RoundRowHeight(int players, double playerHeight, double headerHeight);

/// The list of a table's rounds for `RoundHistoryPopupView`. `Page` is a `RoundHistoryPage`, `Row` a
/// `RoundHistoryCellView` with `Initialize(round, myUsername)`. The game asks for a page through its command, and hands
/// each answer to `SetData`.
template <class Page, class Row>
class RoundHistoryPopupMediator : public MVK_MetaPagedListMediator {
public:
    ViewOf<RoundHistoryPopupView> view{this};

    int GetNumberOfCells() override { return int(roundHistoryResponseVo.items.size()); }
    double GetCellViewSize(int dataIndex) override
    {
        return RoundRowHeight(int(roundHistoryResponseVo.items[dataIndex].userInfo.size()), PlayerHeight(),
                              view->roundHeaderHeight);
    }
    ListCell* GetCellView(RecyclingList& list, int dataIndex) override
    {
        auto* row = list.GetCellView<Row>();
        row->Initialize(roundHistoryResponseVo.items[dataIndex], appModel->Profile.username);
        return row;
    }

protected:
    /// A player's row within a round.
    virtual double PlayerHeight() const = 0;
    /// Dispatches the game's `GetRoundHistory`.
    virtual void DispatchRoundHistoryRequest(const RoundHistoryRequestVo& request, const QString& tableId) = 0;

    void SetData(const MVK_BackendResponseVo& response) { TakePage(0, roundHistoryResponseVo, response); }

    int ListCount() const final { return 1; }
    const PagedResponse& Gathered(int /*list*/) const final { return roundHistoryResponseVo; }
    void RequestPage(int /*list*/, const MVK_MetaVo& meta) final
    {
        RoundHistoryRequestVo request;
        request.metaVo = meta;
        DispatchRoundHistoryRequest(request, view->GetTableId());
    }

    Page roundHistoryResponseVo;
};

} // namespace ostrel::games

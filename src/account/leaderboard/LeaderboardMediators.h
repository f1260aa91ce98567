/*
 * Fills a paged popup with ranked rows, for games and for referrals, through one template. The
 * page type and the pointers to its list and own-row members are template arguments, so the same
 * body serves two unrelated response types. The list asks for a number of cells and then for a
 * cell by index, while the podium and the player's own row are drawn apart from it, after
 * StandingOf has turned their rows into the common Standing. All of them read the page that
 * Shown() gives.
 */
#pragma once

#include "account/leaderboard/OSG_LeaderboardPopupView.h"
#include "core/history/LeaderboardRecords.h"
#include "core/history/ReferralRecords.h"
#include "core/panels/MVK_PagedListMediator.h"

namespace ostrel::account {

/// What the two leaderboards share. `Rows` and `OwnRow` are the members under which a page holds them, and `Cell`
/// draws one of them.
template <class Page, class Period, auto Rows, auto OwnRow, class Cell>
class LeaderboardMediator : public MVK_TabbedPagesMediator<Page, Period, 3> {
public:
    ViewOf<OSG_LeaderboardPopupView> view{this};

    int GetNumberOfCells() override { return int((this->Shown().*Rows).size()); }
    ListCell* GetCellView(RecyclingList& list, int dataIndex) override
    {
        auto* cell = list.GetCellView<Cell>();
        // Overload resolution picks the Initialize for this row type, so Cell must accept an
        // element of Rows.
        cell->Initialize((this->Shown().*Rows)[dataIndex]);
        return cell;
    }

protected:
    // Three links, to match the 3 tabs passed to the base.
    QStringList TabLinks() const override { return {"Daily", "Weekly", "Monthly"}; }
    void DrawSurroundings() override
    {
        QList<Standing> leaders;
        // Places go by position in the list, not by the row's rank. mid() stops at the end of the
        // list, so a page of two rows gives two leaders and an empty page gives none.
        for (const auto& row : (this->Shown().*Rows).mid(0, OSG_Standings::PodiumPlaces))
            leaders.append(StandingOf(row));
        view->standings->UpdatePodium(leaders);

        // The member is tested and then dereferenced, so it must be an optional or behave like
        // one. Without a value the player's own row is hidden.
        const auto& own = this->Shown().*OwnRow;
        view->standings->SetMyPlayer(own ? std::optional(StandingOf(*own)) : std::nullopt);
    }
};

class OSG_LeaderboardPopupMediator
    : public LeaderboardMediator<MVK_LeaderboardResponseVo, MVK_LeaderboardType, &MVK_LeaderboardResponseVo::history,
                                 &MVK_LeaderboardResponseVo::myPlayer, OSG_LeaderboardCellView> {
protected:
    void OnRegister() override;
    void RequestPage(int list, const MVK_MetaVo& meta) override;
};

class OSG_ReferralLeaderboardPopupMediator
    : public LeaderboardMediator<MVK_ReferralLeaderboardResponseVo, MVK_ReferralLeaderboardType,
                                 &MVK_ReferralLeaderboardResponseVo::referralHistory,
                                 &MVK_ReferralLeaderboardResponseVo::myPlayerReferral,
                                 OSG_ReferralLeaderboardCellView> {
protected:
    void OnRegister() override;
    void RequestPage(int list, const MVK_MetaVo& meta) override;
};

} // namespace ostrel::account

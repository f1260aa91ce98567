#pragma once

#include "core/panels/MVK_PagedListMediator.h"
#include "core/panels/MVK_ScrollView.h"
#include "core/views/MVK_CellView.h"
#include "core/views/MVK_EventMediator.h"
#include "games/common/tournament/RankMedalView.h"
#include "games/megatournament/tournament/MT_TournamentActor.h"
#include "ui/buttons/Button.h"
#include "ui/pictures/Picture.h"

namespace ostrel::megatournament {

/// A row of a leaderboard, and of the player's own entries. A row that is given a card action opens the player card.
class MT_TournamentLeaderboardCellView : public MVK_CellView {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(ostrel::Picture, avatarImage)
    SCENE_REF(ostrel::games::RankMedalView, rankText)
    SCENE_REF(ostrel::Label, entryText)
    SCENE_REF(ostrel::Label, nameText)
    SCENE_REF(ostrel::Label, pointsText)
    SCENE_REF(ostrel::Label, amountText)
    SCENE_REF(ostrel::Button, statsButton)

public:
    using CardAction = std::function<void(const MT_TournamentLeaderboardVo&, QPointF)>;

    /// While the tournament runs the prizes are not yet known, and `hideAmount` says so.
    void SetData(const MT_TournamentLeaderboardVo& shown, bool hideAmount, CardAction action = {});

protected:
    void OnCreate() override;

private:
    MT_TournamentLeaderboardVo row;
    CardAction cardAction;
};

using MT_LeaderboardUserEntriesCellView = MT_TournamentLeaderboardCellView;

/// One of the three best.
class MT_TournamentLeadboardWinnersComponenet : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(ostrel::Picture, avatar)
    SCENE_REF(ostrel::Label, userNameText)
    SCENE_REF(ostrel::Label, rankTet)
    SCENE_REF(ostrel::Label, winningText)
    SCENE_REF(ostrel::Label, scoreText)

public:
    void SetData(const MT_TournamentLeaderboardVo& row, bool isActive, MVK_ILocalizationService& texts);
};

/// Every finished entry of a tournament by rank, with the three best, the player's own best and a player card.
class MT_TournamentLeaderboardPopupView : public MVK_PagedListView {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(ostrel::Button, winningButton)
    SCENE_REF(QQuickItem, tournamentEndDateObj)
    SCENE_REF(ostrel::Label, tournamentEndTime)
    SCENE_LIST(ostrel::megatournament::MT_TournamentLeadboardWinnersComponenet, winnersComponenets)
    SCENE_REF(ostrel::megatournament::MT_TournamentLeaderboardCellView, localCellView)
    SCENE_REF(QQuickItem, noEntriesText)
    SCENE_REF(ostrel::Label, userEntriesText)
    SCENE_REF(ostrel::Button, showAllEntriesButton)
    SCENE_REF(QQuickItem, statsTransform)
    SCENE_REF(ostrel::Picture, statsAvatarImage)
    SCENE_REF(ostrel::games::RankMedalView, statsRankValue)
    SCENE_REF(ostrel::Label, statsUsername)
    SCENE_REF(ostrel::Label, state)
    SCENE_REF(ostrel::Label, gamesPlayed)
    SCENE_REF(ostrel::Button, closeStatsButton)

public:
    Signal<> WinningButtonClick;
    Signal<> viewUserEntries;

    void SetTimer(const QString& endAt);
    void SetStats(const MT_TournamentLeaderboardVo& row, QPointF position);

protected:
    void OnCreate() override;

private:
    Routine CountDown(QDateTime end);

    RoutineHandle countdown;
};

/// Its one list is kept in the leaderboard model, so a page that comes while nothing waits for it is shown too.
class MT_TournamentLeaderboardPopupMediator : public MT_TournamentActor<MVK_PagedListMediator> {
public:
    ViewOf<MT_TournamentLeaderboardPopupView> view{this};

    int GetNumberOfCells() override { return int(leaderboardModel->leaderboardData().size()); }
    double GetCellViewSize(int dataIndex) override;
    ListCell* GetCellView(RecyclingList& list, int dataIndex) override;

protected:
    void OnRegister() override;

    int ListCount() const override { return 1; }
    bool IsLoaded(int list) const override { return GetNumberOfCellsOf() > 0 || !IsLoading(list); }
    /// A list that looks complete is asked for once more, since it may have grown.
    bool HasNextPage(int list) override;
    void RequestPage(int list) override;
    void DrawSurroundings() override;

private:
    int GetNumberOfCellsOf() const { return int(leaderboardModel->leaderboardData().size()); }
    void OnPageArrived();
    MT_TournamentItem Tournament() const { return tournamentModel->selectedTournament.value_or(MT_TournamentItem()); }

    bool isComplete = false;
    /// The count of rows when the latest page was asked for, which the list shows near its top once it has come.
    int previousLastIndex = 0;
};

/// The player's own entries of the tournament, as the last page of its leaderboard told them.
class MT_LeaderboardUserEntryPopupView : public MVK_ScrollView {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(ostrel::Button, closeButton)
    SCENE_REF(ostrel::Label, userWinnings)
    SCENE_REF(ostrel::Label, entriesText)

public:
    Signal<> CloseButtonClick;

protected:
    void OnCreate() override { ListenToClick(closeButton->Clicked, CloseButtonClick); }
};

class MT_LeaderboardUserEntryPopupMediator : public MT_TournamentActor<MVK_EventMediator>, public ListDelegate {
public:
    ViewOf<MT_LeaderboardUserEntryPopupView> view{this};

    int GetNumberOfCells() override { return int(leaderboardModel->myEntriesData().size()); }
    double GetCellViewSize(int dataIndex) override;
    ListCell* GetCellView(RecyclingList& list, int dataIndex) override;

protected:
    void OnRegister() override;
    void OnStart() override;
};

} // namespace ostrel::megatournament

/*
 * Declares the popup for a finished tournament: a cell for each played round, the view around
 * them, and the mediator. The view turns its buttons into signals, and the mediator answers them,
 * requests the result and supplies the list with cells.
 */
#pragma once

#include "core/panels/MVK_ScrollView.h"
#include "core/views/MVK_CellView.h"
#include "games/ludo/tournament/KDO_TournamentMediator.h"
#include "games/ludo/tournament/list/KDO_TournamentSummaryView.h"
#include "ui/buttons/Button.h"

namespace ostrel::ludo {

/// A round that the player has played.
class KDO_TournamentResultCell : public MVK_CellView {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(ostrel::Label, roundText)
    SCENE_REF(ostrel::Label, pointsText)
    SCENE_REF(ostrel::Label, roomCodeText)

public:
    void SetData(const Round& round);
};

/// A finished tournament from the player's side.
class KDO_TournamentResultPopupView : public MVK_ScrollView {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(ostrel::ludo::KDO_TournamentSummaryView, summary)
    SCENE_REF(ostrel::Label, rankText)
    SCENE_REF(ostrel::Label, prizeMoneyText)
    SCENE_REF(ostrel::Button, closeButton)
    SCENE_REF(ostrel::Button, leaderboardButton)
    SCENE_REF(ostrel::Button, winningsButton)

public:
    Signal<> CloseButtonClick;
    Signal<> TournamentLeaderBoardClick;
    Signal<> TournamentWinningsClick;

    // Fills only the rank and the prize. The summary comes from the selected entry, and the rounds
    // come through the list.
    void ShowResult(const KDO_TournamentResultResponseVo& result);

protected:
    void OnCreate() override;
};

class KDO_TournamentResultPopupMediator : public KDO_TournamentMediator, public ListDelegate {
public:
    ViewOf<KDO_TournamentResultPopupView> view{this};

    // Zero until the result has arrived.
    int GetNumberOfCells() override { return int(rounds.size()); }
    double GetCellViewSize(int dataIndex) override;
    ListCell* GetCellView(RecyclingList& list, int dataIndex) override;

protected:
    void OnRegister() override;

private:
    // Gets no data with the signal, so `resultModel` has to hold the result before the signal is
    // sent.
    void OnResultArrived();

    Inject<KDO_ITournamentResultModel> resultModel{this};
    // Changed only together with a reload of the list, which would otherwise go on showing the old
    // count and cells.
    QList<Round> rounds;
};

} // namespace ostrel::ludo

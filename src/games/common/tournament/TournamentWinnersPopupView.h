/*
 * Declares the prize table popup: the request that opens it, its view, its rows and the mediator
 * between them. The request carries the name and prizes, the mediator keeps its own list of them
 * and answers the list's questions about count, height and rows. The view itself only reports the
 * close button. Games share these classes under their own names through the macro at the end.
 */
#pragma once

#include "core/panels/MVK_ScrollView.h"
#include "core/views/MVK_CellView.h"
#include "core/views/MVK_EventMediator.h"
#include "games/common/tournament/RankMedalView.h"
#include "games/common/tournament/WinningPrize.h"
#include "ui/buttons/Button.h"

namespace ostrel::games {

/// Opens a prize table. Each game names its own template.
struct TournamentWinnersPopupVo : MVK_PopupVo {
    // The first name goes to the base request and selects the template; the second is the title
    // shown to the player.
    TournamentWinnersPopupVo(const QString& name, const QString& tournamentName, const QList<WinningPrize>& prizes)
        : MVK_PopupVo(name)
        , tournamentName(tournamentName)
        , winningPrizes(prizes)
    {
    }

    QString tournamentName;
    QList<WinningPrize> winningPrizes;
};

// One row of the table: a rank or range of ranks, and the prize for it.
class TournamentWinnerCellView : public MVK_CellView {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(ostrel::games::RankMedalView, rank)
    SCENE_REF(ostrel::Label, amount)

public:
    void SetData(const WinningPrize& prize);
};

class TournamentWinnersPopupView : public MVK_ScrollView {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(ostrel::Label, tournamentNameText)
    SCENE_REF(ostrel::Button, closeButton)

public:
    // Forwarded from the close button, so that the mediator decides what closing does.
    Signal<> CloseClick;

protected:
    void OnCreate() override { ListenToClick(closeButton->Clicked, CloseClick); }
};

// Being the list's delegate, it must outlive the list's use of it and keep the count and the
// prizes in step.
class TournamentWinnersPopupMediator : public MVK_EventMediator, public ListDelegate {
public:
    ViewOf<TournamentWinnersPopupView> view{this};

    // Taken straight from the stored list, so the indices asked for run from 0 to one less than
    // its size.
    int GetNumberOfCells() override { return int(winningPrizes.size()); }
    double GetCellViewSize(int dataIndex) override;
    ListCell* GetCellView(RecyclingList& list, int dataIndex) override;

protected:
    void OnRegister() override;
    void OnStart() override;

private:
    // Filled in OnStart before the list is loaded, and not changed here afterwards.
    QList<WinningPrize> winningPrizes;
};

} // namespace ostrel::games

/// Gives a game's names to the prize table's classes, which every game with tournaments uses as they are.
#define TOURNAMENT_WINNERS_NAMES(popupView, popupMediator, cellView, popupVo)                                          \
    using popupView = ::ostrel::games::TournamentWinnersPopupView;                                                     \
    using popupMediator = ::ostrel::games::TournamentWinnersPopupMediator;                                             \
    using cellView = ::ostrel::games::TournamentWinnerCellView;                                                        \
    using popupVo = ::ostrel::games::TournamentWinnersPopupVo

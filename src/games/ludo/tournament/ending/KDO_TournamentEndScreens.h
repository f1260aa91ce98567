/*
 * Declares a view and a mediator for each of the two screens that end a tournament. The views own
 * the scene items and draw what they are handed, while the mediators listen to the game's signals
 * and decide what to draw. Only the lost screen sends a request of its own.
 */
#pragma once

#include "core/panels/MVK_PanelView.h"
#include "games/ludo/tournament/KDO_TournamentMediator.h"
#include "games/ludo/tournament/rounds/KDO_RoundBannerView.h"
#include "ui/buttons/Button.h"
#include "ui/effects/Confetti.h"

namespace ostrel::ludo {

/// The tournament is over, and the player has won a prize.
class KDO_TournamentWinningScreenView : public MVK_PanelView {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(ostrel::Label, winAmountText)
    SCENE_REF(ostrel::Label, playerText)
    SCENE_REF(ostrel::Label, tournamentName)
    SCENE_REF(ostrel::Label, prizeText)
    SCENE_REF(ostrel::Confetti, confetti)

public:
    void ShowOutcome(const KDO_TournamentFinishedVo& outcome);
};

class KDO_TournamentWinningScreenMediator : public KDO_TournamentMediator {
public:
    ViewOf<KDO_TournamentWinningScreenView> view{this};

protected:
    void OnRegister() override;
};

/// The player is out, though their rank may still carry a prize.
class KDO_TournamentLostScreenView : public MVK_PanelView {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(ostrel::ludo::KDO_RoundBannerView, banner)
    SCENE_REF(QQuickItem, losePanel)
    SCENE_REF(ostrel::Label, prizeMoneyText)
    SCENE_REF(QQuickItem, winPanel)
    SCENE_REF(ostrel::Label, rankText)
    SCENE_REF(ostrel::Label, winAmountText)
    SCENE_REF(ostrel::Button, winningsButton)
    SCENE_REF(QQuickItem, loadingPanel)

public:
    Signal<> WinningsClick;

    // Needs no answer from the server, so it can be drawn while the rank is still being fetched.
    void ShowLostTournamentDetails(const KDO_TournamentDataVo& tournament);
    /// Changes to the panel of a winner.
    void UpdateRank(int rank, const QString& winningAmount);
    // Switched on before the rank is requested, and off by both the answer and the failure.
    void SetActiveLoading(bool isLoading) { loadingPanel->setVisible(isLoading); }

protected:
    // Turns the button's click into `WinningsClick`, which the mediator answers with the prize
    // table.
    void OnCreate() override { ListenToClick(winningsButton->Clicked, WinningsClick); }
};

class KDO_TournamentLostScreenMediator : public KDO_TournamentMediator {
public:
    ViewOf<KDO_TournamentLostScreenView> view{this};

protected:
    void OnRegister() override;

private:
    // Hears the answer about the rank. A missing, unreadable or zero amount leaves the screen as
    // it was drawn for a loser.
    void SetMyRank(const MVK_BackendResponseVo& response);
};

} // namespace ostrel::ludo

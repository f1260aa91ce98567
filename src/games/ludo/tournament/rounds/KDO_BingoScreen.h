/*
 * Declares the view shown between rounds and the mediator that drives it. The view turns a press
 * of its button into a signal of its own, while the mediator holds the view, the handle of a
 * countdown routine and the handlers for a fetch and for the button.
 */
#pragma once

#include "core/panels/MVK_PanelView.h"
#include "games/ludo/tournament/KDO_TournamentMediator.h"
#include "games/ludo/tournament/rounds/KDO_RoundBannerView.h"
#include "ui/buttons/Button.h"

namespace ostrel::ludo {

/// The player is through to the next round, and waits for it.
class KDO_BingoScreenView : public MVK_PanelView {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(ostrel::ludo::KDO_RoundBannerView, banner)
    SCENE_REF(ostrel::Label, nextRoundText)
    SCENE_REF(ostrel::Label, totalPlayersText)
    SCENE_REF(ostrel::Label, totalPrizeText)
    SCENE_REF(QQuickItem, countdown)
    SCENE_REF(ostrel::Label, startTimeText)
    SCENE_REF(QQuickItem, loading)
    SCENE_REF(ostrel::Button, playButton)

public:
    Signal<> OnClickPlayButton;

    void SetCardData(const KDO_TournamentDataVo& tournament);
    void SetCountDownTimer(double remaining);
    void SetPlayButtonActive(bool isActive);

protected:
    void OnCreate() override { ListenToClick(playButton->Clicked, OnClickPlayButton); }
};

class KDO_BingoScreenMediator : public KDO_TournamentMediator {
public:
    ViewOf<KDO_BingoScreenView> view{this};

protected:
    void OnRegister() override;

private:
    void OnDataFetched(int status);
    // Takes the start by value, because a coroutine keeps running after its caller's string may be
    // gone.
    Routine StartTimer(QString startAt);
    void OnClickPlayButton();
    void OnHideLoader() { view->playButton->SetBusy(false); }

    RoutineHandle countdown;
};

} // namespace ostrel::ludo

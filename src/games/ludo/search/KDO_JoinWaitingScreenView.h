#pragma once

#include "core/panels/MVK_PanelView.h"
#include "games/ludo/match/KDO_Enums.h"
#include "games/ludo/search/KDO_JoinWaitingUser.h"
#include "ui/buttons/Button.h"

namespace ostrel::ludo {

struct KDO_UserDetails;

/// Where the player waits while the server looks for opponents.
class KDO_JoinWaitingScreenView : public MVK_PanelView {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(ostrel::Label, titleText)
    SCENE_REF(ostrel::Label, gotititleText)
    /// The player's own place, and then the opponents'.
    SCENE_LIST(ostrel::ludo::KDO_JoinWaitingUser, users)
    SCENE_REF_AS(ostrel::Label, BottomText, bottomText)
    SCENE_REF_AS(ostrel::Label, SearchTimerText, searchTimerText)
    SCENE_REF_AS(ostrel::Label, WinningAmount, winningAmount)
    SCENE_REF_AS(ostrel::Label, BetAmount, betAmount)
    SCENE_REF(QQuickItem, entryAmountObject)
    SCENE_REF(ostrel::Button, backButton)

public:
    Signal<> SearchTimerEnd;
    Signal<> OnBackCliked;

    using MVK_PanelView::MVK_PanelView;

    /// Starts the timer, and the search in every opponent's place.
    void Init(KDO_GameMode gameMode, int playerCount, double timeout);
    void ShowWinAndBetAmount(float winAmount, float entryAmount);
    void SetOpponents(const QList<KDO_UserDetails>& opponents);
    void StopJoinWaitingAnimation();

    void SetTimeout(double timeout);
    bool IsTimeUp() const { return searchTimer <= 0; }

    void SetActiveBackButton(bool isActive) { backButton->setVisible(isActive); }
    /// While it is not, it shows its loader.
    void SetBackButtonInteractable(bool isInteractable) { backButton->SetBusy(!isInteractable); }
    void OnBackButtonClicked() override;

protected:
    void OnCreate() override;
    void OnUpdate(double deltaTime) override { UpdateInternal(deltaTime); }

private:
    void SetTitles(KDO_GameMode gameMode);
    void UpdateInternal(double deltaTime);

    double searchTimer = 0;
    bool stopTimer = true;
};

} // namespace ostrel::ludo

#pragma once

#include "core/panels/MVK_PanelView.h"
#include "games/ludo/match/KDO_Enums.h"
#include "games/ludo/tournament/list/KDO_TournamentSummaryView.h"
#include "ui/buttons/Button.h"
#include "ui/choices/Toggle.h"
#include "ui/pictures/Picture.h"

namespace ostrel::ludo {

/// Where a player joins a tournament, waits for its start, and enters it.
class KDO_TournamentDetailsPopupView : public MVK_PanelView {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(ostrel::ludo::KDO_TournamentSummaryView, summary)
    SCENE_REF(ostrel::Label, durationText)
    SCENE_REF(ostrel::Label, walletText)
    SCENE_REF(ostrel::Button, closeButton)
    SCENE_REF(ostrel::Button, walletButton)
    SCENE_REF(ostrel::Button, rulesButton)
    SCENE_REF(ostrel::Button, leaderboardButton)
    SCENE_REF(ostrel::Button, winningsButton)
    SCENE_REF(ostrel::Button, shareButton)
    SCENE_REF(ostrel::Button, joinButton)
    SCENE_REF(ostrel::Button, playButton)
    SCENE_REF(QQuickItem, loader)

    /// Before joining.
    SCENE_REF(QQuickItem, openSection)
    SCENE_REF(ostrel::Label, timerText)
    SCENE_REF(ostrel::Label, betCalculationText)
    /// Both in the order of `KDO_PlayerColors`.
    SCENE_LIST(ostrel::Toggle, colourSelectionToggles)
    SCENE_LIST(ostrel::Picture, gotiImagesList)

    /// Once joined: a dial that fills up until the start, and then shows the player's pawn.
    SCENE_REF(QQuickItem, animationSection)
    SCENE_REF(ostrel::Label, afterJoinedText)
    SCENE_REF(ostrel::Label, tournamentStart)
    SCENE_REF(ostrel::Label, animationDurationText)
    SCENE_REF(QQuickItem, startMarker)
    SCENE_REF(ostrel::Picture, animationDurationImage)
    SCENE_REF(QQuickItem, durationDialerImage)
    SCENE_REF(ostrel::Picture, gotiColor)

    /// Once knocked out.
    SCENE_REF(QQuickItem, lostSection)
    SCENE_REF(ostrel::Label, afterLoseTimerText)
    SCENE_REF(ostrel::Button, lostPlayerLeaderboardButton)

public:
    enum class State { Open, Joined, Playable, Eliminated };

    Signal<> CloseButtonClick;
    Signal<> WalletButtonClick;
    Signal<> RulesButtonClick;
    Signal<> TournamenttLeaderBoardClick;
    Signal<> WinningsClick;
    Signal<> OnShareClick;
    Signal<> JoinButtonClick;
    Signal<> OnPlayClick;
    Signal<KDO_PlayerColors> OnColorToggleClick;

    void ShowTournament(const TournamentItem& item);
    void ShowState(State shown);
    /// While a request is under way, neither Join nor Play can be pressed.
    void SetLoading(bool isLoading);
    void SetColour(KDO_PlayerColors colour);
    /// `total` is the time that the whole dial stands for.
    void SetCountdown(double remaining, double total);
    void FinishDial();

protected:
    void OnCreate() override;

private:
    void SetDial(double share, bool isFinished);

    QString startTime;
    bool hasState = false;
};

} // namespace ostrel::ludo

#pragma once

#include "core/panels/MVK_PanelView.h"
#include "ui/buttons/Button.h"

namespace ostrel::megatournament {

/// "MT_GameoverScreen_Bundle", with the result that the server gave at the game's end.
struct MT_GameoverScreenVo : MVK_ScreenVo {
    QString tableId;
    double score = 0;
    int rank = 0;
    double highScore = 0;
    int entriesLeft = 0;

    MT_GameoverScreenVo()
        : MVK_ScreenVo("MT_GameoverScreen_Bundle")
    {
    }
};

/// The end of an entry: its score, the player's best, the rank and the entries left, with the way to the next one.
class MT_GameoverScreenView : public MVK_PanelView {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(ostrel::Button, playAgainButton)
    SCENE_REF(ostrel::Button, leaderboardButton)
    SCENE_REF(ostrel::Button, winningsButton)
    SCENE_REF(ostrel::Button, closeButton)
    SCENE_REF(ostrel::Label, globalHighScoreText)
    SCENE_REF(ostrel::Label, yourHighScoreText)
    SCENE_REF(ostrel::Label, remainingEntries)
    SCENE_REF(ostrel::Label, rankText)
    SCENE_REF(ostrel::Label, tableIdText)
    SCENE_REF(ostrel::Label, timerText)
    SCENE_REF(QQuickItem, timerObject)

public:
    Signal<> PlayAgainButtonClick;
    Signal<> LeaderboardButtonClick;
    Signal<> WiinningButtonClick;
    Signal<> HomeButtonClick;
    Signal<> OnInitialiseVo;

    using MVK_PanelView::MVK_PanelView;

    std::shared_ptr<MT_GameoverScreenVo> gameoverScreenVo;

    void ShowResult(const QString& tableId);
    /// Counts down to the tournament's end by the device's clock; at the end play again is off.
    void StartCountdown(const QString& endAt);
    void SetBusy(bool busy);

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    Routine Countdown(QString endAt);

    RoutineHandle countdown;
};

} // namespace ostrel::megatournament

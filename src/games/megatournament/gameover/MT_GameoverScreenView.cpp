/*
 * Turns button clicks into signals, fills the labels from the data the panel was opened with, and
 * runs the countdown. OnStart stores that data before it dispatches OnInitialiseVo, so a handler
 * of that signal can already call ShowResult and find the numbers.
 */
#include "games/megatournament/gameover/MT_GameoverScreenView.h"

#include "core/services/MVK_IAudioService.h"
#include "games/megatournament/tournament/MT_TimeCalculationUtil.h"
#include "platform/routines/Clock.h"
#include "platform/text/Format.h"

namespace ostrel::megatournament {

void MT_GameoverScreenView::OnCreate()
{
    // Busy is set before the signal goes out, so a handler that calls SetBusy(false) at once has
    // the last word.
    ListenToClick(playAgainButton->Clicked, [this] {
        SetBusy(true);
        PlayAgainButtonClick.Dispatch();
    });
    ListenToClick(leaderboardButton->Clicked, LeaderboardButtonClick);
    ListenToClick(winningsButton->Clicked, WiinningButtonClick);
    ListenToClick(closeButton->Clicked, HomeButtonClick);
}

void MT_GameoverScreenView::OnStart()
{
    MVK_PanelView::OnStart();
    gameoverScreenVo = RequestAs<MT_GameoverScreenVo>();
    OnInitialiseVo.Dispatch();
}

void MT_GameoverScreenView::ShowResult(const QString& tableId)
{
    tableIdText->SetPlainText(tableId);
    // Without data the table id is still shown, and the other labels and the button stay as they
    // were.
    if (!gameoverScreenVo)
        return;
    globalHighScoreText->SetText(ToText(gameoverScreenVo->highScore));
    yourHighScoreText->SetText(ToText(gameoverScreenVo->score));
    remainingEntries->SetText(ToText(gameoverScreenVo->entriesLeft));
    rankText->SetText(ToText(gameoverScreenVo->rank));
    playAgainButton->setVisible(gameoverScreenVo->entriesLeft > 0);
}

void MT_GameoverScreenView::StartCountdown(const QString& endAt)
{
    countdown.Stop();
    countdown = StartRoutine(Countdown(endAt));
}

// The text is taken by value because the coroutine goes on after its caller has returned, when a
// reference could dangle.
Routine MT_GameoverScreenView::Countdown(QString endAt)
{
    const QDateTime end = QDateTime::fromString(endAt, Qt::ISODateWithMs);
    for (;;) {
        const QDateTime now = Clock::Get().UtcNow();
        timerText->SetText(MT_TimeCalculationUtil::SetTimer(endAt));
        // The end is checked against the time read before this wait, so the last text stays up for
        // a second before the timer is hidden.
        co_await RealSeconds(1);
        // An unreadable end counts as passed.
        if (!end.isValid() || now >= end)
            break;
    }
    timerObject->setVisible(false);
    playAgainButton->SetInteractable(false);
}

void MT_GameoverScreenView::SetBusy(bool busy)
{
    playAgainButton->SetBusy(busy);
}

} // namespace ostrel::megatournament

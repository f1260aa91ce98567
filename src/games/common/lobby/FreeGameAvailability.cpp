/*
 * Shows the free games left, or a countdown to the server's midnight once they are used up, and
 * leaves the label empty where no allowance applies.
 */
#include "games/common/lobby/FreeGameAvailability.h"

#include "core/model/MVK_IAppModel.h"
#include "core/services/MVK_ILocalizationService.h"
#include "platform/text/Format.h"
#include "platform/text/Markup.h"

namespace ostrel::games {

void FreeGameAvailability::SetTable(bool isFreeTable)
{
    const MVK_ProfileResponseVo& profile = appModel->Profile;
    const bool isLimited = isFreeTable && profile.isProActive;
    isUsedUp = isLimited && !profile.isFreeGameAvailable;
    // Stopped before any branch, or a countdown from an earlier table would go on overwriting the
    // new text.
    countdown.Stop();

    if (isUsedUp) {
        countdown = StartRoutine(CountDownToMidnight());
    } else if (isLimited) {
        const QString allowed = Markup::Escape(appModel->AppConfig.freeGames.allowedGamesPerDay);
        Write(availableFormat, "Lobby_501", Format("{0}/{1}", profile.availableFreeGameCount, allowed));
    } else {
        label->SetText({});
    }
}

Routine FreeGameAvailability::CountDownToMidnight()
{
    QDateTime midnight = appModel->ServerTime.Now().addDays(1);
    midnight.setTime(QTime(0, 0));
    for (qint64 left; (left = appModel->ServerTime.Now().msecsTo(midnight)) > 0;) {
        // One millisecond less keeps a full day inside `QTime`, which would wrap to zero: 86400000
        // left shows 23h:59m:59s.
        const QTime time = QTime(0, 0).addMSecs(int(left - 1));
        Write(countdownFormat, "Lobby_502",
              Format("{0:D2}h:{1:D2}m:{2:D2}s", time.hour(), time.minute(), time.second()));
        // Sleeps just to the next change of the shown second: with 1500 ms left it shows 01s and
        // waits 0.5 s.
        co_await Seconds((time.msec() + 1) / 1000.0);
    }
    label->SetText({});
}

void FreeGameAvailability::Write(const QString& format, const QString& captionKey, const QString& figures)
{
    localizationService->LocalizeText(label, Format(format, localizationService->GetText(captionKey), figures), false);
}

} // namespace ostrel::games

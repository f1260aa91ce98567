#include "games/common/tournament/TournamentShareMediator.h"

#include "core/sharing/ScreenshotShare.h"

namespace ostrel::games {

void TournamentShareMediator::ShareScreen(const QString& link, bool staysOnUnknown)
{
    ScreenshotShare share;
    share.request.title = "Ludo Tournament";
    share.request.text = "Hey there, join the ludo tournament at " + link;
    share.request.link = link;
    share.onMissing = [this](const QString& path) {
        MVK_Debug::LogError("Screenshot file not found at: " + path);
        ClosePanel();
        return false;
    };
    share.onFinished = Guard([this, staysOnUnknown](ShareResult result) {
        if (result != ShareResult::Unknown || !staysOnUnknown)
            ClosePanel();
    });
    StartRoutine(ShareScreenshot(*device, share));
}

} // namespace ostrel::games

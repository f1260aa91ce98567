#include "games/common/tournament/TournamentShareMediator.h"

#include "core/sharing/ScreenshotShare.h"

namespace ostrel::games {

void TournamentShareMediator::ShareScreen(const QString& link)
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
    // A sheet that cannot tell what came of it leaves the popup to the player.
    share.onFinished = Guard([this](ShareResult result) {
        if (result != ShareResult::Unknown)
            ClosePanel();
    });
    StartRoutine(ShareScreenshot(*device, share));
}

} // namespace ostrel::games

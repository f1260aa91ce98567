#pragma once

#include "core/commands/MVK_Command.h"

namespace ostrel::services {

/// Follows a link: hands its segments, one at a time, to whatever screen is open. A screen whose step takes time
/// clears the model's CanDeeplink, and sets it again when it is ready for the next segment.
class MVK_CheckDeeplinkCommand : public MVK_Command {
public:
    void Execute() override;

    /// Ends the replay, if one runs, and allows links again. For a screen whose step has failed.
    static void StopDeeplinking(MVK_IAppModel& model);

private:
    void OnDeepLinkActivated(QString url, const QString& sender);
    void StartDeeplinking(const QStringList& paths);
    Routine Deeplinking(QStringList paths);
};

} // namespace ostrel::services

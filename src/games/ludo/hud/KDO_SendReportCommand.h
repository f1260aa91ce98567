#pragma once

#include "core/commands/MVK_BackendCommand.h"

namespace ostrel::ludo {

class KDO_IGameplayModel;

struct SendReportTraceVo {
    QStringList logs;

    void Fields(JsonFields& f) { f("logs", logs); }
};

struct KDO_SendReportRequestVo : MVK_BackendRequestVo {
    QString tableId;
    QString description;
    /// A SendReportTraceVo as JSON text.
    QString trace;

    void Fields(JsonFields& f) override { f("tableId", tableId)("description", description)("trace", trace); }
};

/// Sends the player's bug report about the current table.
class KDO_SendReportCommand : public MVK_RetryOrCancelCommand {
public:
    void Execute() override;

protected:
    void OnSuccess(const MVK_BackendResponseVo& response) override;

private:
    Inject<KDO_IGameplayModel> gameplayModel{this};
};

} // namespace ostrel::ludo

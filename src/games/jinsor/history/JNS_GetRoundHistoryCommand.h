#pragma once

#include "core/backend/MVK_MetaVo.h"
#include "core/commands/MVK_BackendCommand.h"

namespace ostrel::jinsor {

class JNS_GameSignals;

/// Fetches the latest rounds for the history strip; a failure shows nothing, and the next round asks again.
class JNS_GetRoundHistoryCommand : public MVK_BackendCommand {
public:
    void Execute() override;

protected:
    void OnSuccess(const MVK_BackendResponseVo& response) override;
    void OnFailure(const MVK_BackendResponseVo& response, bool shouldRetry, bool showQuitOnRetry) override;

private:
    Inject<JNS_GameSignals> gameSignals{this};
    MVK_MetaVo metaVo{26};
};

} // namespace ostrel::jinsor

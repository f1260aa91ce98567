#pragma once

#include "core/views/MVK_EventMediator.h"
#include "games/jinsor/history/JNS_RoundHistoryView.h"

namespace ostrel::jinsor {

class JNS_RoundHistoryMediator : public MVK_EventMediator {
public:
    ViewOf<JNS_RoundHistoryView> view{this};

    /// The running round has no crash yet, and goes; else the oldest does. So 26 fetched fill the 25 cells.
    static QList<JNS_RoundHistoryCellVo> Shown(QList<JNS_RoundHistoryCellVo> history);

protected:
    void OnRegister() override;

private:
    void OnSetRoundHistory(const MVK_BackendResponseVo& response);

    Inject<JNS_GameSignals> gameSignals{this};
};

class JNS_RoundHistoryCellMediator : public MVK_EventMediator {
public:
    ViewOf<JNS_RoundHistoryCellView> view{this};

protected:
    void OnRegister() override;
};

} // namespace ostrel::jinsor

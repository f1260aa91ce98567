#pragma once

#include "core/views/MVK_EventMediator.h"
#include "games/callbreak/TKO_GameSignals.h"
#include "games/callbreak/model/TKO_IGameModel.h"
#include "games/callbreak/model/TKO_TableModel.h"
#include "games/common/overlays/Overlays.h"

namespace ostrel::callbreak {

/// While the table waits for players: the seconds to the matching deadline, then a request to wait, and the table's
/// fee and prize.
class TKO_MatchingView : public games::MatchingOverlayView {
    Q_OBJECT
    QML_ELEMENT

public:
    using games::MatchingOverlayView::MatchingOverlayView;

    void Reset() { StopMatching(); }

protected:
    Keys MatchingKeys() const override { return {"TKO_Gameplay_003", "TKO_Gameplay_005", "TKO_Gameplay_004"}; }
};

class TKO_MatchingMediator : public MVK_EventMediator {
public:
    ViewOf<TKO_MatchingView> view{this};

protected:
    void OnRegister() override;

private:
    void OnJoinedTable();

    Inject<TKO_GameSignals> gameSignals{this};
    Inject<TKO_IGameModel> gameModel{this};
};

/// When a round starts: which round, and the seconds until it does, with the round's sound in the last five.
class TKO_RoundView : public games::RoundOverlayView {
    Q_OBJECT
    QML_ELEMENT

public:
    using games::RoundOverlayView::RoundOverlayView;

    void SetRoundStartTimeout(int roundNo, double seconds);

protected:
    QString RoundMessage(const QString& shown) const override;

private:
    int round = 0;
};

class TKO_RoundMediator : public MVK_EventMediator {
public:
    ViewOf<TKO_RoundView> view{this};

protected:
    void OnRegister() override;

private:
    void OnRoundStarted();

    Inject<TKO_GameSignals> gameSignals{this};
    Inject<TKO_IGameModel> gameModel{this};
    Inject<TKO_ITableModel> tableModel{this};
    RoutineHandle starting;
};

} // namespace ostrel::callbreak

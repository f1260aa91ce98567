#pragma once

#include "core/views/MVK_EventMediator.h"
#include "games/common/overlays/Overlays.h"

namespace ostrel::rummy {

class MYO_GameSignals;
class MYO_IGameModel;

/// While the server looks for players: the table, and the seconds to the search's deadline, then a request to wait.
class MYO_MatchingView : public games::MatchingOverlayView {
    Q_OBJECT
    QML_ELEMENT

public:
    using games::MatchingOverlayView::MatchingOverlayView;

protected:
    Keys MatchingKeys() const override { return {"MYO_Gameplay_012", "MYO_Gameplay_015", "MYO_Gameplay_013"}; }
};

class MYO_MatchingMediator : public MVK_EventMediator {
public:
    ViewOf<MYO_MatchingView> view{this};

protected:
    void OnRegister() override;

private:
    void OnJoinedTable();

    Inject<MYO_GameSignals> gameSignals{this};
    Inject<MYO_IGameModel> gameModel{this};
};

/// Before a round: the seconds to its start, with the round's sound in the last five.
class MYO_RoundView : public games::RoundOverlayView {
    Q_OBJECT
    QML_ELEMENT

public:
    using games::RoundOverlayView::RoundOverlayView;

protected:
    QString RoundMessage(const QString& shown) const override;
};

class MYO_RoundMediator : public MVK_EventMediator {
public:
    ViewOf<MYO_RoundView> view{this};

protected:
    void OnRegister() override;

private:
    void OnRoundStarted();

    Inject<MYO_GameSignals> gameSignals{this};
    Inject<MYO_IGameModel> gameModel{this};
};

} // namespace ostrel::rummy

#pragma once

#include "core/views/MVK_EventMediator.h"
#include "games/jinsor/bets/JNS_AllBetsView.h"

namespace ostrel::jinsor {

class JNS_GameSignals;

/// The list's rows, 80 high, each drawn from the bet at its index.
class JNS_AllBetsMediator : public MVK_EventMediator, public ListDelegate {
public:
    ViewOf<JNS_AllBetsView> view{this};

    int GetNumberOfCells() override { return int(view->Records().size()); }
    double GetCellViewSize(int) override { return 80; }
    ListCell* GetCellView(RecyclingList& list, int dataIndex) override;

protected:
    void OnRegister() override;

private:
    Inject<JNS_GameSignals> gameSignals{this};
};

/// A row hears the cash-outs and the crash itself, and the player's own tap on cash out.
class JNS_AllBetsCellMediator : public MVK_EventMediator {
public:
    ViewOf<JNS_AllBetsCellView> view{this};

protected:
    void OnRegister() override;

private:
    Inject<JNS_GameSignals> gameSignals{this};
};

} // namespace ostrel::jinsor

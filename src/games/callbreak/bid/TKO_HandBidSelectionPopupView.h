#pragma once

#include "core/build/MVK_Constants.h"
#include "core/panels/MVK_PanelView.h"
#include "core/views/MVK_EventMediator.h"
#include "games/callbreak/TKO_GameSignals.h"
#include "games/callbreak/model/TKO_IGameModel.h"
#include "games/common/connection/GameConnection.h"
#include "ui/buttons/Button.h"
#include "ui/choices/Toggle.h"

namespace ostrel::callbreak {

/// The bid of the own turn: one toggle a bid, in bid order from 1. Touching one bids at once.
class TKO_HandBidSelectionPopupView : public MVK_PanelView {
    Q_OBJECT
    QML_ELEMENT
    SCENE_LIST(ostrel::Toggle, bidSelectionToggles)
    SCENE_REF_AS(ostrel::Button, PlayButton, playButton)

public:
    Signal<int> OnPlayButtonClick;

    /// Whether a choice may still be made.
    bool IsInteractable() const { return interactable; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void HandBidSelectionClicked(int index);
    void OnClickPlayButton();
    void SetInteractable(bool isInteractable);

    int selectedBid = 0;
    bool interactable = true;
};

class TKO_HandBidSelectionPopupMediator : public MVK_EventMediator {
public:
    ViewOf<TKO_HandBidSelectionPopupView> view{this};

protected:
    void OnRegister() override;

private:
    void OnPlayButtonClicked(int selectedBid);
    void OnTimeEnds();
    void Close();

    Inject<TKO_GameSignals> gameSignals{this};
    Inject<TKO_IGameModel> gameModel{this};
    games::GameConnection connection{this, MVK_GameIDs::CALLBREAK};
};

} // namespace ostrel::callbreak

#pragma once

#include "core/lobby/MVK_LobbyView.h"
#include "ui/buttons/Button.h"

namespace ostrel::snakesandladders {

/// The entry of the game: the table types, the players online and the pawn colour that the player plays.
class SNL_LobbyScreenView : public MVK_LobbyView {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(ostrel::Picture, selectedPawnImage)
    SCENE_REF(ostrel::Button, selectPawnButton)

public:
    Signal<> SelectPawnButtonClick;

    using MVK_LobbyView::MVK_LobbyView;

    /// The chosen colour, blue until one is chosen.
    void SetSelectedPawnImage();

protected:
    void OnCreate() override;
};

} // namespace ostrel::snakesandladders

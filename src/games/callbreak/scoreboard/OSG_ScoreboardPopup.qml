import Ostrel.Callbreak
import Ostrel.Core

// Opened from the game history, so it is built in and works while no game is loaded.
TKO_ScoreboardPopupView {
    id: popup

    animationType: PanelAnimation.PUNCH
    contentRect: layout.panel
    closeButton: layout.closeButton
    closeButtonBG: layout.outside
    playersData: layout.players
    centreFrame: layout.scores
    loaderObject: layout.loader
    frameRect: layout.rounds
    warningText: layout.warning
    listScroller: layout.list

    TKO_ScoreboardLayout { id: layout; reveal: popup.reveal }
}

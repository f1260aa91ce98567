import Ostrel.Callbreak
import Ostrel.Core

TKO_HandBidSelectionPopupView {
    animationType: PanelAnimation.PUNCH
    contentRect: picker.panel
    bidSelectionToggles: picker.toggles
    playButton: picker.play

    TKO_BidPicker { id: picker; columns: 4 }
}

import Ostrel.Callbreak
import Ostrel.Core

TKO_GamePlayScreenView {
    playerSeatsView: layout.seats
    roomcodeText: layout.roomCode
    winamountText: layout.prize
    winamountObject: layout.prizeHolder
    roundText: layout.round
    backButton: layout.back
    scoreboardBoardButton: layout.scoreboard
    loadingView: layout.loading
    loadingText: layout.loadingText
    loadingTableText: layout.loadingTableText
    deckContainer: layout.deck
    deckObject: layout.deckPile

    TKO_TableLayout { id: layout; landscape: true }
}

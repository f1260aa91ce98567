import Ostrel.Callbreak
import Ostrel.Core

TKO_ResultPopupView {
    animationType: PanelAnimation.PUNCH
    contentRect: layout
    scoreboardButton: layout.scoreboard
    playAgain: layout.again
    homeButton: layout.home
    rateUsButton: layout.rateUs
    feedbackButton: layout.feedback
    titleMsgText: layout.title
    roomcodeText: layout.roomCode
    resultPlayersData: layout.rows
    winFrame: layout.winFrame
    lostFrame: layout.lostFrame
    confettiParticles: layout.confetti

    TKO_ResultLayout { id: layout; columns: 2 }
}

#pragma once

#include "driver/EndToEnd.h"
#include "games/tresko/match/TRO_Constants.h"

namespace ostrel::tresko {
class TRO_GameplayScreenView;
}

namespace ostrel::test {

/// A test that plays Tresko. The table types and the control actions are listed in sandbox/games/tresko.
///
///     SetUpTables({{"seat", 1}, {"rounds", 1}});
///     JoinTable("pvp-1");
class TreskoPlayer : public EndToEnd {
protected:
    /// As the screens show it: "₹ 1,000.00".
    static QString Rupees(double amount);

    /// From the home screen, or from the start of the application if it does not run.
    void OpenLobby();
    QQuickItem& TableCell(const QString& tableTypeId);
    void PressTable(const QString& tableTypeId);
    /// From the lobby to the buy-in, bought at the slider's start.
    void JoinTable(const QString& tableTypeId);
    /// `SetUpTables({{"seat", 1}, {"rounds", 1}, {"pace", 0.2}})`
    void SetUpTables(const Json& settings);
    /// The true state of the player's table.
    Json Table();

    tresko::TRO_GameplayScreenView& Screen();
    /// The bets that the bar holds, by the names they are sent with, while they take a press.
    QStringList OfferedBets();
    /// Answers what the table asks of the player, if anything, and tells whether it did: a buy-in, a side show, or the
    /// turn with `bet` when the bar offers it and the first bet offered otherwise.
    bool Act(const QString& bet = "chaal");
    /// Plays until the winner's banner shows.
    void PlayToTheEnd(const QString& bet = "chaal");
    /// Whether the screen shows what the sandbox holds: pot, stacks, turn, and the bar.
    void ExpectTableAsSandbox();
    /// Whether each seat, once its counts have run, reads as the sandbox's: stack, "Packed" or "All In", side pot.
    void ExpectSeatsAsSandbox();
    /// Whether the cards on show are those that the sandbox lets the player see: each seat's own cards face up or down,
    /// the common card on the table, and at a round's end each shown hand's weak card grey and only the winners' best
    /// three bordered. The sandbox does not say what an accepted side show turned up: use it at tables without one.
    void ExpectCardsAsSandbox();
    /// The seats that a side show lifts over the table, by their players, sorted.
    QStringList LiftedSeats();
    /// Once it has popped up, the winner's banner lies whole on the screen and leaves every seated player's picture
    /// and name in sight.
    void ExpectBannerClearOfSeats();
};

} // namespace ostrel::test

#pragma once

#include "driver/EndToEnd.h"
#include "games/callbreak/TKO_Constants.h"
#include "games/callbreak/seats/TKO_PlayerSeatView.h"

namespace ostrel::test {

/// A test that plays Callbreak. The table types and the control actions are listed in sandbox/games/callbreak.
///
///     StartGame("callbreak-10");
class CallbreakPlayer : public EndToEnd {
protected:
    /// As the screens show it: "₹ 1,000.00".
    static QString Rupees(double amount);

    /// From the home screen, or from the start of the application if it does not run.
    void OpenLobby();
    /// Turns the profile's landscape switch on, from the home screen.
    void ChooseLandscape();
    /// The cell of that table type in the lobby, once it is shown.
    QQuickItem& TableCell(const QString& tableTypeId);
    /// Presses that table's cell in the lobby, whatever comes of it.
    void PressTable(const QString& tableTypeId);
    /// The true state of the player's table.
    Json Table();
    /// `SetUpTables({{"seat", "PL1"}, {"rounds", 1}, {"pace", 0.2}})`
    void SetUpTables(const Json& settings);

    /// The seat of that player, as the table shows it.
    callbreak::TKO_PlayerSeatView& SeatOf(const QString& playerId);
    /// Whether the bid popup waits for the player.
    bool IsBidAsked();
    /// The lit cards of the own hand.
    QList<QQuickItem*> PlayableCards();
    /// Makes the one bid or throw that is asked for, if any, and tells whether it did.
    bool Act();
    /// Plays until the result popup shows.
    void PlayToTheResult();
    /// Makes each bid and throw asked for until `isDone` holds.
    void PlayUntil(const std::function<bool()>& isDone);
    /// The seats whose winner's animation shows.
    QStringList CelebratedSeats();
    /// The own hand as the game holds it, and as the sandbox does, each sorted.
    QStringList HandInGame();
    QStringList HandOfSandbox();

    /// The cards shown that no slot holds, as "PL2 S,14", sorted.
    QStringList LooseCards();
    /// The table as the screen shows it, and as the sandbox holds it, in one shape: by seat the `names`, the `counts`
    /// of tricks against the bid ("" before the bid), the `points` and the card on the `trick` (or ""); the own
    /// `hand`, sorted; the seat with the `dealer` mark and the one whose turn's `ring` runs (or ""); the `loose` cards
    /// (none on the sandbox's table).
    Json ShownTable();
    Json SandboxTable();
    /// Until the two agree; fails with both when they do not.
    void ExpectTheSandboxsTable(double seconds = 5);
};

} // namespace ostrel::test

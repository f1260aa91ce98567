#pragma once

#include "platform/signals/Signal.h"

#include <QList>
#include <QString>
#include <optional>

namespace ostrel {
struct MVK_SocketVo;
} // namespace ostrel

namespace ostrel::games {
struct MovablePawn;
} // namespace ostrel::games

namespace ostrel::megatournament {

using MT_CanMovePawnsVo = games::MovablePawn;

struct MT_GameCompletedResVo;
struct MT_LeaveTableReqVo;
struct MT_MovePawnReqVo;
struct MT_MovePawnResVo;
struct MT_NextResVo;
struct MT_PawnToCellVo;
struct MT_RollDiceResVo;
struct PawnDetails;

/// Every message between the mega tournament's screens and its game. One instance serves the application's context
/// and the game scene's.
///
/// Records are only declared here: include the header of those you send or read.
class MT_GameSignals {
public:
    // The scene and the board
    /// Every sender passes false.
    Signal<bool> OpenGame;
    Signal<> StartGame;
    Signal<> ShowLoading;
    Signal<> CloseLoading;
    Signal<QList<PawnDetails>> SetPlayersStartCell;
    Signal<MT_PawnToCellVo> SetPawnStartCell;
    /// In degrees.
    Signal<int> RotateTable;
    Signal<> TableReady;
    Signal<> SyncTable;
    /// The board shows the state that a reconnection brought.
    Signal<> OnSyncTable;
    /// The cell's id.
    Signal<QString> RefreshCell;
    /// None when the game ends without a result.
    Signal<std::optional<MT_GameCompletedResVo>> CloseGame;
    Signal<> RemoveBlocker;
    /// True for the dark look.
    Signal<bool> SetGameMode;

    // Turns. The number is that of the events which still wait in the queue.
    Signal<MT_NextResVo> Next;
    Signal<MT_RollDiceResVo, int> RollDice;
    Signal<MT_MovePawnResVo, int> MovePawn;
    /// The player whose turn was skipped.
    Signal<QString> SkipTurn;
    /// Ends a queued event, exactly once, so that the next may start.
    Signal<> ResCommandCompleted;
    Signal<QList<MT_CanMovePawnsVo>> SetCanMovePawns;
    /// A reconnection is about to replace what the board shows.
    Signal<> GameplayEventReceived;
    Signal<> FreshTurnStarted;
    Signal<> PawnMovedHome;
    Signal<> SendRollDice;
    Signal<MT_MovePawnReqVo> SendMovePawn;
    /// The player's own id.
    Signal<QString> SendSkipTurn;
    Signal<MT_LeaveTableReqVo> SendLeaveTable;

    // Tournaments. A text is the tournament's id, unless said otherwise.
    /// The query of the page; the answer hands it back.
    Signal<QString> GetTournament;
    Signal<QString> SetTournament;
    Signal<> RefershTournamentLobby;
    Signal<QString> GetTournamentById;
    Signal<> PlayTournament;
    /// Whether the entry's game is starting.
    Signal<bool> TournamentDataReceived;
    Signal<QString> GetTournamentLeaderboard;
    Signal<> SetTournamentLeaderboard;
    /// "tournamentForceTerminated".
    Signal<MVK_SocketVo> OnTournamentForceTerminated;
    Signal<MVK_SocketVo> RefreshTournamentUI;
    /// "reconnectGame" on the mega tournament's connection.
    Signal<MVK_SocketVo> ReconnectTournament;
    /// A request has been given up, so nothing need wait for it. The text is its entry in MT_RequestEndpoints.
    Signal<QString> TournamentRequestFailed;
};

} // namespace ostrel::megatournament

#pragma once

#include "games/ludo/match/protocol/KDO_ChatRecords.h"
#include "platform/signals/Signal.h"

#include <QList>
#include <QString>

namespace ostrel {
struct MVK_BackendResponseVo;
struct MVK_SocketVo;
} // namespace ostrel

namespace ostrel::games {
struct MovablePawn;
} // namespace ostrel::games

namespace ostrel::ludo {

using KDO_CanMovePawnsVo = games::MovablePawn;
struct KDO_FindTableReqVo;
struct KDO_GameCompletedResVo;
struct KDO_LeaveTableResVo;
struct KDO_LeaveWaitingTableResVo;
struct KDO_MovePawnReqVo;
struct KDO_MovePawnResVo;
struct KDO_NextResVo;
struct KDO_PawnToCellVo;
struct KDO_PlayerStartCellResVo;
struct KDO_RollDiceResVo;
struct KDO_RoundFinishedVo;
struct KDO_TableTypeVo;
struct KDO_TournamentFinishedVo;

/// Every message between Ludo's screens and its match. One instance serves both contexts: KDO_Binder names the commands
/// that are always there, KDO_GameContext those that only run while the match's scene is loaded.
///
/// Records are only declared here: include the header of those you send or read.
class KDO_GameSignals {
public:
    // The scene and the board
    /// True only preloads the scene; a later dispatch lets it open.
    Signal<bool> OpenGame;
    Signal<> StartGame;
    /// An event of the table, with its name, that arrived while the scene was loading.
    Signal<QString, MVK_SocketVo> MissedEvent;
    Signal<KDO_PlayerStartCellResVo> SetPlayersStartCell;
    Signal<KDO_PawnToCellVo> SetPawnStartCell;
    /// In degrees.
    Signal<int> RotateTable;
    Signal<> TableReady;
    Signal<> SyncTable;
    /// The board shows the state that a reconnection brought.
    Signal<> OnSyncTable;
    /// The cell's id.
    Signal<QString> RefreshCell;
    Signal<> ChangeTable;
    Signal<> CloseGame;
    /// True for the dark look.
    Signal<bool> SetGameMode;
    Signal<> GameReconnected;

    // Turns. The number is that of the events which still wait in the queue.
    Signal<KDO_NextResVo> Next;
    Signal<KDO_RollDiceResVo, int> RollDice;
    Signal<KDO_MovePawnResVo, int> MovePawn;
    /// Ends a queued event, exactly once, so that the next may start.
    Signal<> ResCommandCompleted;
    Signal<QList<KDO_CanMovePawnsVo>> SetCanMovePawns;
    /// A reconnection is about to replace what the board shows.
    Signal<> GameplayEventReceived;
    Signal<> SendRollDice;
    Signal<KDO_MovePawnReqVo> SendMovePawn;
    /// The player's own id.
    Signal<QString> SendSkipTurn;

    // Leaving, and the end of a match
    /// The flag asks for the animation.
    Signal<KDO_LeaveTableResVo, bool> LeaveTable;
    Signal<KDO_LeaveTableResVo> SendLeaveTable;
    Signal<> CheckForPlayerLeftTable;
    Signal<KDO_GameCompletedResVo> GameCompleted;
    Signal<KDO_RoundFinishedVo> RoundCompleted;
    Signal<> GameDiscarded;
    /// The bug's description.
    Signal<QString> SendReport;

    // Chat
    Signal<KDO_MessgaeReqVo> SendMessgae;
    Signal<KDO_MessgaeResVo> DeliveredMessgae;
    Signal<KDO_EmojiReqVo> SendEmoji;
    Signal<KDO_EmojiResVo> DeliveredEmoji;

    // Matchmaking
    Signal<KDO_TableTypeVo> JoinTable;
    Signal<KDO_FindTableReqVo> FindTable;
    Signal<> SendLeaveWaitingTable;
    Signal<KDO_LeaveWaitingTableResVo> LeaveWaitingTable;
    /// "reconnectedWaiting".
    Signal<MVK_SocketVo> JoinWaitingReconnect;
    /// True subscribes.
    Signal<bool> PubSubMatchingList;

    // Tournaments. A text is the tournament's id and a number the round, unless said otherwise.
    /// The query of the page; the answer hands it back.
    Signal<QString> GetTournament;
    Signal<QString> SetTournament;
    Signal<> RefershTournamentLobby;
    /// "tournamentChanged".
    Signal<MVK_SocketVo> RefreshTournamentUI;
    Signal<QString> GetUserTournamentStatus;
    Signal<MVK_BackendResponseVo> RefreshUserTournamentStatus;
    Signal<QString> SetJoinTournament;
    Signal<MVK_BackendResponseVo> GetJoinedTournament;
    Signal<QString> ForcedJoinTournament;
    Signal<> ForceReconnectFailed;
    /// "reconnectTournament".
    Signal<MVK_SocketVo> ReconnectTournament;
    /// "roundWillStart".
    Signal<MVK_SocketVo> JoinWaitingTournamentRound;
    /// "tournamentWillStart".
    Signal<MVK_SocketVo> TournamentWillStartNotification;
    /// "tournamentForceTerminated".
    Signal<MVK_SocketVo> OnTournamentForceTerminated;
    /// "ignoreTournament".
    Signal<MVK_SocketVo> IgnoreGameplay;
    /// The callback hears whether the whole tournament is over.
    Signal<int, std::function<void(bool)>> GetTournamentCompleteStatus;
    Signal<int, std::function<void(bool)>> GetTournamentCompleteStatusViaAPI;
    /// The round, once the player has given up asking or waits on the final's qualified screen (true): the verdict is
    /// asked for again when the round is settled.
    Signal<int, bool> AwaitTournamentVerdict;
    Signal<KDO_TournamentFinishedVo> OnTournamentFinish;
    Signal<QString> GetFinishedTournamentResult;
    Signal<> SetFinishedTournamentResult;
    Signal<QString, int> GetTournamentLeaderboard;
    Signal<int> SetTournamentLeaderboard;
    Signal<QString> GetTournamentMyRank;
    Signal<MVK_BackendResponseVo> OnSetMyRank;
    Signal<QString, int> GetTournamentRound;
    /// The answer's HTTP status.
    Signal<int> TournamentNextRoundDatafetched;
    /// A request has been given up, so nothing need wait for it. The text is its entry in KDO_RequestEndpoints.
    Signal<QString> TournamentRequestFailed;
};

} // namespace ostrel::ludo

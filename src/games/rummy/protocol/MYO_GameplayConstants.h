#pragma once

#include <QString>

namespace ostrel::rummy {

/// What the player may do now.
enum class MYO_TurnStatus { NONE, DRAW, DISCARD };

/// The play buttons.
enum class MYO_GamePlayButtonsId { DROP, DECLARE, GROUP, DISCARD };

namespace MYO_GameplayConstants {

/// Seconds by which the own move input closes before the server's deadline.
constexpr double TURNBUFFERTIME = 1.0;
/// Seconds at the end of a draw's deadline that the seats count as bonus.
constexpr double TURNBONUSTIME = 30.0;
/// Seconds of one card's move.
constexpr double ANIMATIONSPEED = 0.35;

inline const QString DeclarationMessageRemotePlayer =
    "{0} has made a valid Declaration.\nPlease group your cards and Declare.";
inline const QString DeclarationMessageLocalPlayer =
    "You made a valid Declaration.\nPlease wait for all the players to decalre to view the result.";

namespace MYO_GameStatus {
inline const QString WAITING = "waiting";
inline const QString ROUND_STARTED = "roundStarted";
inline const QString DEAL_CARDS = "dealCards";
inline const QString DRAW_CARD = "drawCard";
inline const QString DISCARD = "discardCard";
inline const QString DECLARE_CARDS = "declareCards";
inline const QString ROUND_ENDED = "roundEnded";
} // namespace MYO_GameStatus

namespace MYO_PlayerState {
inline const QString WAIT = "waiting";
inline const QString DROP = "drop";
inline const QString LEAVE = "leave";
inline const QString ACTIVE = "active";
} // namespace MYO_PlayerState

/// The table's card places; the first two are also where a draw comes from on the wire.
namespace MYO_CellOptions {
inline const QString OPENCARDCELL = "OpenCardCell";
inline const QString CLOSECARDCELL = "CloseCardCell";
inline const QString WILDCARDCELL = "WildCardCell";
inline const QString FINISHCARDCELL = "FinishCardCell";
} // namespace MYO_CellOptions

namespace MYO_GameVariation {
inline const QString POINT = "point";
} // namespace MYO_GameVariation

} // namespace MYO_GameplayConstants

namespace MYO_TableConstants::PlayerId {
inline const QString PL1 = "PL1";
inline const QString PL2 = "PL2";
inline const QString PL3 = "PL3";
inline const QString PL4 = "PL4";
inline const QString PL5 = "PL5";
inline const QString PL6 = "PL6";
} // namespace MYO_TableConstants::PlayerId

} // namespace ostrel::rummy

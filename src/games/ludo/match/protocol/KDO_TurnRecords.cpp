/*
 * Maps the "next" event to JSON, renders turn events as text and looks up a score by player id.
 */
#include "games/ludo/match/protocol/KDO_TurnRecords.h"

#include "games/ludo/match/KDO_Constants.h"
#include "platform/text/Format.h"

namespace ostrel::ludo {

QString KDO_NextResVo::ToString() const
{
    // The JSON at the end adds what the words before it omit, such as the lives and the movable
    // pawns.
    return Format("{0}'s turn, Action: {1}, Timeout: {2}, {3}", player, action, timeout, ToJson());
}

void KDO_NextResVo::Fields(JsonFields& f)
{
    f("tableId", tableId)("player", player)("action", action);
    f("canMovePawns", canMovePawns)("timeout", timeout)("lives", lives);
}

QString KDO_RollDiceResVo::ToString() const
{
    return Format("Rolled dice :{0}- {1}", playerId, dice);
}

QString KDO_MovePawnVo::ToString() const
{
    return Format("Pawn ID : {0} | Position : {1} | UsedDice : {2}", pawn, position, usedDice);
}

std::optional<int> PlayerScore::Of(const QString& playerId) const
{
    if (playerId == KDO_PlayerId::PL1)
        return PL1;
    if (playerId == KDO_PlayerId::PL2)
        return PL2;
    if (playerId == KDO_PlayerId::PL3)
        return PL3;
    // PL4 is wrapped because an int and nullopt share no type in a conditional. An unknown id
    // gives none, which stays distinct from a score of 0.
    return playerId == KDO_PlayerId::PL4 ? std::optional(PL4) : std::nullopt;
}

QString KDO_MovePawnResVo::ToString() const
{
    // Stays empty when no pawn moved.
    QString text;
    for (const KDO_MovePawnVo& move : movedPawns)
        text += move.ToString();
    return text;
}

} // namespace ostrel::ludo

/*
 * Keeps the flags, pawn colour and recent log lines of the match. The two flags have no member
 * here and go straight to the preferences, while the colour is worked out again on each read and
 * cached in playerColor. Breadcrumbs reach AddConsoleLog through the listener that PostConstruct
 * sets up. Clear runs as the scene opens or closes and resets the flags together with some of the
 * state inherited from the base model.
 */
#include "games/ludo/match/model/KDO_GameplayModel.h"

#include "core/logging/MVK_Debug.h"
#include "games/ludo/match/KDO_Constants.h"
#include "platform/storage/PreferenceFile.h"

namespace ostrel::ludo {

namespace {

constexpr int MaxConsoleLines = 30;

} // namespace

void KDO_GameplayModel::PostConstruct()
{
    Listen(MVK_Debug::Breadcrumb(), &KDO_GameplayModel::AddConsoleLog);
}

bool KDO_GameplayModel::IsPlaying() const
{
    return games::ReadFlag(*preferences, KDO_PreferenceKeys::IsPlaying);
}

void KDO_GameplayModel::SetIsPlaying(bool playing)
{
    games::WriteFlag(*preferences, KDO_PreferenceKeys::IsPlaying, playing);
}

bool KDO_GameplayModel::IsMatching() const
{
    return games::ReadFlag(*preferences, KDO_PreferenceKeys::IsMatching);
}

void KDO_GameplayModel::SetIsMatching(bool matching)
{
    games::WriteFlag(*preferences, KDO_PreferenceKeys::IsMatching, matching);
}

KDO_PlayerColors KDO_GameplayModel::PlayerColor()
{
    if (CurrentTournamentData && !CurrentTournamentData->tournamentId.isEmpty()) {
        // Without a usable saved colour the current one stays, whether it came from SetPlayerColor
        // or from an earlier read.
        playerColor = SavedTournamentColor(CurrentTournamentData->tournamentId).value_or(playerColor);
    } else {
        const QString chosen = preferences->GetString(KDO_PreferenceKeys::PawnColor);
        // Overwrites whatever SetPlayerColor stored, and Blue stands in for a choice that does not
        // parse.
        playerColor = ParsePlayerColor(chosen).value_or(KDO_PlayerColors::Blue);
    }
    return playerColor;
}

void KDO_GameplayModel::SetPlayerColor(KDO_PlayerColors color)
{
    playerColor = color;
}

std::optional<KDO_PlayerColors> KDO_GameplayModel::SavedTournamentColor(const QString& tournamentId) const
{
    const QString saved = preferences->GetString(tournamentId);
    if (saved.isEmpty())
        return std::nullopt;
    // A damaged entry is logged and then treated like a missing one, so PlayerColor falls back
    // instead of throwing.
    try {
        return ParsePlayerColor(FromJson<KDO_SaveTournamentInfoVo>(saved).GotiColour);
    } catch (const JsonError& failure) {
        MVK_Debug::LogErrorFormat("<KDO_GameplayModel/PlayerColor> {0}", failure.what());
        return std::nullopt;
    }
}

void KDO_GameplayModel::Clear(bool isOpeningGame)
{
    SetIsPlaying(isOpeningGame);
    if (isOpeningGame) {
        SetIsMatching(false);
    } else {
        // Has to come before the IsReconnected test below: closing then drops the reconnect
        // payload every time, while opening keeps it if the player has just reconnected.
        SetReconnected(false);
        matchMakingUserDetails.clear();
    }
    if (!IsReconnected())
        gameReconnect.reset();
    SetTurn("");
    ClearRolledDices();
}

void KDO_GameplayModel::AddConsoleLog(const QString& line)
{
    // Equality is enough because lines are added one at a time: at 30 the oldest goes, and the new
    // one makes 30 again.
    if (messageData.size() == MaxConsoleLines)
        messageData.removeFirst();
    messageData.append(line);
}

QStringList KDO_GameplayModel::GetConsoleData() const
{
    MVK_Debug::LogFormat("<KDO_GameplayModel/GetConsoleData> {0} lines", messageData.size());
    return messageData;
}

} // namespace ostrel::ludo

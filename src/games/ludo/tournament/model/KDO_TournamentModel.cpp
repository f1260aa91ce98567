/*
 * Stores the latest called round of each tournament as one JSON map under a single preference key.
 * Both methods read the whole map through `StoredRounds`; setting a round also prunes old entries
 * and writes the map back, so it cannot grow without end.
 */
#include "games/ludo/tournament/model/KDO_ITournamentModel.h"

#include "core/logging/MVK_DebugService.h"
#include "platform/routines/Clock.h"
#include "platform/storage/PreferenceFile.h"
#include "platform/text/Format.h"

namespace ostrel::ludo {
namespace {

const QString CalledRoundsKey = "KDO_CalledRounds";
/// A round that ended longer ago than this is of no more use to the details.
constexpr int KeptDays = 2;

} // namespace

std::optional<RoundInfo> KDO_TournamentModel::CalledRound(const QString& tournamentId) const
{
    const auto rounds = StoredRounds();
    const auto round = rounds.constFind(tournamentId);
    return round == rounds.cend() ? std::nullopt : std::optional(*round);
}

void KDO_TournamentModel::SetCalledRound(const QString& tournamentId, const RoundInfo& round)
{
    auto rounds = StoredRounds();
    const QDateTime oldest = Clock::Get().UtcNow().addDays(-KeptDays);
    // Entries whose end cannot be read go too, since they would never grow old. Pruning comes
    // before the insert, so the new round is kept whatever its end says.
    rounds.removeIf([&](const auto& kept) {
        const auto end = ParseIsoTime(kept.value().endAt);
        return !end || *end < oldest;
    });
    rounds.insert(tournamentId, round);
    preferences->SetString(CalledRoundsKey, ToJson(rounds));
}

QMap<QString, RoundInfo> KDO_TournamentModel::StoredRounds() const
{
    const QString text = preferences->GetString(CalledRoundsKey);
    if (text.isEmpty())
        return {};
    try {
        return FromJson<QMap<QString, RoundInfo>>(text);
    } catch (const JsonError& error) {
        MVK_Debug::LogWarning("<KDO_TournamentModel/StoredRounds> Forgetting the called rounds: "
                              + QString::fromUtf8(error.what()));
        // An empty map lets callers carry on, and the next `SetCalledRound` overwrites the
        // unreadable text.
        return {};
    }
}

} // namespace ostrel::ludo

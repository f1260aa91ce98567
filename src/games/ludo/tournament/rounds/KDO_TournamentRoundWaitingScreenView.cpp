/*
 * Shows the round, the player counts, the seats and the time left on the waiting screen.
 */
#include "games/ludo/tournament/rounds/KDO_TournamentRoundWaitingScreenView.h"

#include "games/ludo/match/protocol/KDO_TournamentEventRecords.h"
#include "platform/text/Format.h"

namespace ostrel::ludo {

void KDO_TournamentRoundWaitingScreenView::SetCardData(const KDO_TournamentDataVo& tournament)
{
    const RoundInfo& round = tournament.roundInfo;
    banner->Show(tournament.tournamentName, "KDO_Gameplay_004", round.roundNo, round.totalRounds);
    playersCountText->SetText(ToText(round.remainingUsers));
    totalPlayersCountText->SetText(ToText(tournament.noJoinedPlayers));

    // Only a value of 2 hides seats; any other number of players shows every seat the scene has.
    const qsizetype seats = tournament.noPlayersPerGame == 2 ? 2 : users.size();
    for (qsizetype index = 0; index < users.size(); ++index) {
        users[index]->setVisible(index < seats);
        if (index < seats)
            users[index]->StartSearchAnimation();
    }
}

void KDO_TournamentRoundWaitingScreenView::SetSeat(int index, const MVK_PlayerInfoVo& player)
{
    // An index out of range gives null here, not a failure.
    KDO_JoinWaitingUser* seat = users.value(index);
    if (!seat)
        return;
    seat->StopSearchAnimation();
    seat->SetJoinWaitingUsername(player.GetName());
    seat->SetJoinWaitingUserProfile(player.GetAvatarSprite());
}

void KDO_TournamentRoundWaitingScreenView::SetCountDownTimer(double remaining)
{
    constexpr qint64 Minute = 60;
    // Fractions are cut and negatives become 0, so 75.9 reads 1:15 and a start in the past 0:00.
    const auto seconds = qint64(std::max(remaining, 0.0));
    startAtText->SetText(Format("{0}:{1:00}", seconds / Minute, seconds % Minute));
}

} // namespace ostrel::ludo

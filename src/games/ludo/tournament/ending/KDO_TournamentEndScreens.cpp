/*
 * Fills the two screens that can end a tournament for the player. The winning screen draws the
 * outcome that the finish signal brings. The lost screen first draws the played tournament from
 * what the client holds and asks the server for the player's rank. Its answer swaps the losing
 * panel for the prize panel when it carries an amount above zero.
 */
#include "games/ludo/tournament/ending/KDO_TournamentEndScreens.h"

#include "core/extensions/MVK_MiscellaneousExtensions.h"
#include "core/services/MVK_ILocalizationService.h"
#include "games/common/tournament/TournamentTexts.h"

namespace ostrel::ludo {

void KDO_TournamentWinningScreenView::ShowOutcome(const KDO_TournamentFinishedVo& outcome)
{
    const auto& texts = localizationService;
    winAmountText->SetText(games::AmountText(outcome.prize));
    tournamentName->SetPlainText(outcome.tournamentName);
    texts->LocalizeText(playerText, Format(texts->GetText("KDO_TournamentWin_502"), outcome.noPlayersPerGame), false);
    // The suffix is argument 0 and the rank argument 1, so a translation can place them in either
    // order.
    texts->LocalizeText(
        prizeText, Format(texts->GetText("KDO_TournamentWin_503"), OrdinalSuffixOf(outcome.rank), outcome.rank), false);
    confetti->Play();
}

void KDO_TournamentWinningScreenMediator::OnRegister()
{
    MVK_EventMediator::OnRegister();
    Listen(gameSignals->OnTournamentFinish, view, &KDO_TournamentWinningScreenView::ShowOutcome);
}

void KDO_TournamentLostScreenView::ShowLostTournamentDetails(const KDO_TournamentDataVo& tournament)
{
    const RoundInfo& round = tournament.roundInfo;
    banner->Show(tournament.tournamentName, "KDO_TournamentCard_006", round.roundNo, round.totalRounds);
    prizeMoneyText->SetText(games::AmountText(tournament.totalAmount));
}

// Nothing here switches back to the losing panel, so this is called only once a prize is certain.
void KDO_TournamentLostScreenView::UpdateRank(int rank, const QString& winningAmount)
{
    losePanel->setVisible(false);
    winPanel->setVisible(true);
    rankText->SetText(ToText(rank));
    winAmountText->SetText(games::AmountText(winningAmount));
}

void KDO_TournamentLostScreenMediator::OnRegister()
{
    MVK_EventMediator::OnRegister();
    // Without a played tournament nothing below is wired or requested.
    const auto tournament = PlayedTournament();
    if (!tournament)
        return;
    Listen(view->WinningsClick,
           [this, tournament] { OpenPrizeTable(tournament->tournamentName, tournament->winningPrizes); });
    Listen(gameSignals->OnSetMyRank, &KDO_TournamentLostScreenMediator::SetMyRank);
    // `SetMyRank` runs only on an answer, so a failed request has to lift the loading panel
    // itself.
    ListenToFailure(KDO_BackendConstants::KDO_RequestEndpoints::GET_TOURNAMENT_MYRANK,
                    [this] { view->SetActiveLoading(false); });
    view->SetActiveLoading(true);
    view->ShowLostTournamentDetails(*tournament);
    // Asked for last, so that an early answer finds its listener and its end of loading is not
    // undone by the lines above.
    gameSignals->GetTournamentMyRank.Dispatch(tournament->tournamentId);
}

// Loading ends before any check, so each early return leaves the losing panel in view. An amount
// of "0" is a number but changes nothing, "12.5" brings up the prize panel, and text that is no
// number is only logged.
void KDO_TournamentLostScreenMediator::SetMyRank(const MVK_BackendResponseVo& response)
{
    view->SetActiveLoading(false);
    const auto standing = response.GetData<KDO_TournamentMyRankVo>();
    if (!standing || standing->winAmount.isEmpty())
        return;
    const auto amount = ParseDouble(standing->winAmount);
    if (!amount)
        MVK_Debug::LogErrorFormat("<Tournament lost screen> On Refresh My rank Exp : '{0}' is no number",
                                  standing->winAmount);
    else if (*amount > 0)
        view->UpdateRank(standing->rank, standing->winAmount);
}

} // namespace ostrel::ludo

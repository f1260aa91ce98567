/*
 * Fills an invitation with the fee and the local start time of the selected tournament, then
 * shares a picture of it along with the tournament's link.
 */
#include "games/ludo/tournament/details/KDO_TournamentDetailsSharePopup.h"

#include "core/services/MVK_ILocalizationService.h"
#include "games/common/tournament/TournamentTexts.h"

namespace ostrel::ludo {

void KDO_TournamentDetailsSharePopupView::ShowTournament(const TournamentItem& item)
{
    summary->Show(item);
    const QString fee = localizationService->LocalizeNumber(games::AmountText(item.joinFee));
    localizationService->LocalizeText(invitationText,
                                      localizationService->GetText("KDO_TournamentCard_005") + " " + fee, false);
    timerText->SetText(games::LocalTimeText(item.startAt, "hh:mm tt"));
    dateText->SetText(games::LocalTimeText(item.startAt, "dd/MM/yyyy"));
}

void KDO_TournamentDetailsSharePopupMediator::OnRegister()
{
    MVK_EventMediator::OnRegister();
    // With nothing selected, an empty record is shown and shared; unlike the details popup, this
    // one doesn't close itself.
    const TournamentItem item = tournamentModel->selectedTournament.value_or(TournamentItem());
    view->ShowTournament(item);
    // Comes last, since the view has to be filled in before its picture is taken.
    ShareScreen(item.shareLink);
}

} // namespace ostrel::ludo

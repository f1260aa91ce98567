/*
 * Draws a tournament's card and passes its clicks on. The entry is stored first, and the timer and
 * the button are then drawn from it. The list reuses its cards for other tournaments, so whatever
 * one state sets, the other states have to set as well.
 */
#include "games/ludo/tournament/list/KDO_TournamentCardView.h"

#include "core/services/MVK_ILocalizationService.h"
#include "games/common/tournament/TournamentTexts.h"

namespace ostrel::ludo {

void KDO_TournamentCardView::OnCreate()
{
    // The card and its button send the same signal, so both lead to the same popup.
    ListenToClick(viewCardButton->Clicked, OnViewCardClick);
    ListenToClick(viewButton->Clicked, OnViewCardClick);
    ListenToClick(shareButton->Clicked, OnShareClick);
}

void KDO_TournamentCardView::SetTournamentItem(const TournamentItem& item, TournamentSection section)
{
    // Stored before the calls below, which read the times and the fee from it. The mediator reads
    // it again on a click.
    tournamentItem = item;
    summary->Show(item);
    dateText->SetText(games::LocalTimeText(item.startAt, "dd/MM/yyyy"));
    const bool hasEnded = item.HasEnded();
    SetTimer(hasEnded);
    // The end outranks the section: a tournament that ends while it is listed as joined is drawn
    // as finished.
    SetButton(hasEnded ? TournamentSection::Finished : section);
}

void KDO_TournamentCardView::SetTimer(bool hasEnded)
{
    startInLabel->SetKey(hasEnded ? "KDO_TournamentCard_011" : "KDO_TournamentCard_001");
    // A tournament from 6 pm to 8 pm shows 6 pm until it has ended, and 8 pm from then on. The
    // date beside it stays that of the start.
    timeText->SetText(games::LocalTimeText(hasEnded ? tournamentItem.endAt : tournamentItem.startAt, "hh:mm tt"));
    timeText->SetColor(hasEnded ? Theme::Danger : Theme::Success);
}

void KDO_TournamentCardView::SetButton(TournamentSection section)
{
    const bool isOver = section == TournamentSection::Finished;
    // Visibility is set both ways, because a reused card may still look as its last tournament
    // left it.
    shareButton->setVisible(!isOver);
    glowImage->setVisible(!isOver);
    endedImage->setVisible(isOver);
    if (isOver) {
        viewButton->SetButtonKind(Button::Secondary);
        viewButton->Caption()->SetKey("KDO_TournamentCard_012");
        return;
    }
    const bool isJoined = section == TournamentSection::Joined;
    const QString verb = localizationService->GetText(isJoined ? "KDO_TournamentCard_010" : "KDO_TournamentCard_005");
    // The fee is localized on its own and then joined to the verb, so the caption below is
    // finished text and no key.
    const QString fee = localizationService->LocalizeNumber(games::AmountText(tournamentItem.joinFee));
    viewButton->SetButtonKind(isJoined ? Button::Highlight : Button::Primary);
    localizationService->LocalizeText(viewButton->Caption(), verb + " " + fee, false);
}

} // namespace ostrel::ludo

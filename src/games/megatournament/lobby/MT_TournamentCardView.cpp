/*
 * Draws one tournament on a card and keeps its remaining time current. Setting an item copies it,
 * redraws every text and colour and starts a countdown routine, which rewrites the time each
 * second until the end has passed. Disabling the card stops the routine and enabling it starts one
 * again. The mediator turns the card's two signals into popups.
 */
#include "games/megatournament/lobby/MT_TournamentCardView.h"

#include "core/extensions/MVK_CurrencyExtensions.h"
#include "core/services/MVK_ILocalizationService.h"
#include "games/megatournament/tournament/MT_TimeCalculationUtil.h"
#include "platform/routines/Clock.h"
#include "platform/text/Format.h"
#include "platform/text/Markup.h"

namespace ostrel::megatournament {

void MT_TournamentCardView::OnCreate()
{
    ListenToClick(ViewCardButton->Clicked, OnViewCardClick);
    // The card's area and its button raise the same signal, so both open the details.
    ListenToClick(ViewButton->Clicked, OnViewCardClick);
    ListenToClick(ShareButton->Clicked, OnShareClick);
}

void MT_TournamentCardView::OnEnable()
{
    MVK_CellView::OnEnable();
    // An empty id means that no tournament has been set, so there is nothing to count down to. A
    // countdown that is already held is not doubled.
    if (!tournamentItem.id.isEmpty() && !countdown)
        countdown = StartRoutine(UpdateTime());
}

void MT_TournamentCardView::OnDisable()
{
    countdown.Stop();
    MVK_CellView::OnDisable();
}

void MT_TournamentCardView::SetTournamentItem(const MT_TournamentItem& item)
{
    tournamentItem = item;
    // The old countdown ends before the redraw starts its successor, so two routines do not write
    // to the same labels.
    countdown.Stop();
    SetCardData();
}

void MT_TournamentCardView::SetCardData()
{
    const MT_TournamentItem& item = tournamentItem;
    TitleText->SetText(Markup::Escape(item.name));
    PlayersCountText->SetText(ToText(item.enteredUserCount, "N0") + "/" + ToText(item.maxTotalEntries, "N0"));
    MaxEntriesText->SetText(ToText(item.maxEntriesPerUser, "N0")
                            + localizationService->GetText("MT_TOURNAMENT_CARD_011"));
    PrizePoolText->SetText(localizationService->LocalizeNumber(ToCurrency(ToText(item.PrizePool(), "N0"))));
    SetButtonText(item.isTournamentActive());
    SetColor(item.PrizePool());
    countdown = StartRoutine(UpdateTime());
}

void MT_TournamentCardView::SetButtonText(bool isActive)
{
    const QString text = isActive ? localizationService->GetText("MT_TOURNAMENT_CARD_005") + " "
            + localizationService->LocalizeNumber(ToCurrency(tournamentItem.joinFee))
                                  : localizationService->GetText("MT_TOURNAMENT_CARD_006");
    localizationService->LocalizeText(ButtonText, text, false);
    ViewButton->SetButtonKind(isActive ? Button::Primary : Button::Secondary);
}

void MT_TournamentCardView::SetColor(double amount)
{
    const MT_PrizeTier tier = MT_PrizeTier::Of(amount);
    TagImage->SetColor(tier.colour);
    // A tier without a tag has an empty key, and the tag's surface is hidden below as well, so
    // that no blank badge remains.
    TagText->SetKey(tier.tagKey);
    TagImage->setVisible(!tier.tagKey.isEmpty());
    TitleText->SetColor(tier.hasLightTitle ? Theme::Text : QColor(Qt::black));
    BgImage->SetColor(tier.colour);
    HeaderImage->SetColor(tier.colour);
    ShareImage->SetColor(tier.ShareColour());
}

// Heading and time are written before the check, so a tournament that is already over still gets
// its closing texts once. The item is read anew on each pass.
Routine MT_TournamentCardView::UpdateTime()
{
    for (;;) {
        const auto end = tournamentItem.EndTime();
        const bool isRunning = end && Clock::Get().UtcNow() < *end;
        TimerHeadingText->SetKey(isRunning ? "MT_TOURNAMENT_CARD_003" : "MT_TOURNAMENT_CARD_007");
        EndTimeText->SetText(MT_TimeCalculationUtil::SetTimer(tournamentItem.endAt));
        if (!isRunning)
            co_return;
        co_await Seconds(1);
    }
}

void MT_TournamentCardMediator::OnRegister()
{
    MVK_EventMediator::OnRegister();
    Listen(view->OnViewCardClick, [this] {
        // The model takes a copy before the popup opens, so the choice holds even if this card is
        // later given another tournament.
        tournamentModel->selectedTournament = view->GetTournamentItem();
        OpenPopup(MT_PanelConstants::MT_PopupNames::TournamentDetailsPopup);
    });
    Listen(view->OnShareClick, [this] {
        tournamentModel->selectedTournament = view->GetTournamentItem();
        OpenPopup(MT_PanelConstants::MT_PopupNames::TournamentSharePopup);
    });
}

} // namespace ostrel::megatournament

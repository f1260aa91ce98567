/*
 * Shows the table's labels, buttons and deck, and lends out the cards that the seats play with. A
 * card is taken from a store of spares, counted while it is in play, and comes back through the
 * callback that OnCreate gives to each seat, so the number kept ready falls and rises with the
 * cards on the table. After ReleaseCards the store is emptied, and cards that come back later are
 * destroyed too. Button clicks leave as one signal that carries the action's name.
 */
#include "games/callbreak/table/TKO_GamePlayScreenView.h"

#include "core/services/MVK_IAudioService.h"
#include "core/services/MVK_ILocalizationService.h"
#include "games/callbreak/TKO_Constants.h"
#include "games/callbreak/rules/TKO_TableRules.h"
#include "platform/scene/Stage.h"

#include <algorithm>

namespace ostrel::callbreak {

namespace {

const QString CardTemplate = "TKO_Card";
constexpr int HandSize = 13;
/// A deal's cards at once; a hand and a trick take fewer.
const int SpareCards = TKO_TableRules::DealViewsAtOnce(TKO_TableRules::SeatCount, HandSize);

} // namespace

void TKO_GamePlayScreenView::OnCreate()
{
    MVK_PanelView::OnCreate();
    cards.SetHome(deckContainer);
    KeepSpares(0);
    // A round's cards wait for the next deal instead of being built again.
    const auto giveBack = [this](games::CardView* card) {
        // A card of another type, or one that comes back after the game's end, is destroyed and
        // leaves cardsInPlay as it was.
        auto* own = qobject_cast<TKO_CardView*>(card);
        if (!own || isOver)
            return Destroy(card);
        own->MakeSpare();
        cards.GiveBack(CardTemplate, own);
        // Counted down once the card is in the store, so the higher target is met by that card and
        // not by building another.
        KeepSpares(--cardsInPlay);
    };
    for (const Ref<TKO_PlayerSeatView>& seat : playerSeatsView)
        seat->GiveCardsBackTo(giveBack);
}

void TKO_GamePlayScreenView::OnEnable()
{
    MVK_PanelView::OnEnable();
    audioService->PlayBGM(TKO_AudioConstants::GAMEPLAY_BGM);
    // The button closes with its click, so a second press sends nothing until
    // BackButtonInteractable(true) or ResetView opens it again.
    ListenToClick(backButton->Clicked, [this] {
        OnButtonClicked.Dispatch("leaveTable");
        BackButtonInteractable(false);
    });
    ListenToClick(scoreboardBoardButton->Clicked, [this] {
        OnButtonClicked.Dispatch("scoreboard");
        ScoreboardButtonInteractable(false);
    });
}

void TKO_GamePlayScreenView::OnDisable()
{
    MVK_PanelView::OnDisable();
    audioService->StopMusic();
    // Undoes what OnEnable added; otherwise a screen enabled twice would send each click twice.
    StopListening(backButton->Clicked);
    StopListening(scoreboardBoardButton->Clicked);
}

void TKO_GamePlayScreenView::SetActiveLoadingView(bool active, const QString& tableText)
{
    localizationService->LocalizeText(loadingTableText, tableText, false);
    loadingView->setVisible(active);
}

void TKO_GamePlayScreenView::ResetView()
{
    SetDeckActive(false);
    ScoreboardButtonInteractable(true);
    BackButtonInteractable(true);
    SetActiveWinamountObject(false);
    roundText->SetPlainText({});
    for (const Ref<TKO_PlayerSeatView>& seat : playerSeatsView)
        seat->ResetSeat();
}

void TKO_GamePlayScreenView::SetTableInfo(const QString& tableId, const QString& winAmount, bool landscape)
{
    winamountText->SetText(winAmount);
    // This only ever shows the prize. In portrait it stays as it was, and ResetView is what hides
    // it.
    if (landscape)
        SetActiveWinamountObject(true);
    roomcodeText->SetPlainText(tableId);
}

void TKO_GamePlayScreenView::SetRound(int currentRound, int totalRound)
{
    roundText->SetPlainText(TKO_TableRules::HandText(currentRound, totalRound));
}

void TKO_GamePlayScreenView::ScoreboardButtonInteractable(bool interactable)
{
    scoreboardBoardButton->SetInteractable(interactable);
    scoreboardBoardButton->SetBusy(!interactable);
}

void TKO_GamePlayScreenView::BackButtonInteractable(bool interactable)
{
    backButton->SetInteractable(interactable);
    backButton->SetBusy(!interactable);
}

void TKO_GamePlayScreenView::ShowResult()
{
    // The back button is set directly below, because BackButtonInteractable(false) would also mark
    // it as busy.
    ScoreboardButtonInteractable(false);
    backButton->SetInteractable(false);
    backButton->SetBusy(false);
}

TKO_CardView* TKO_GamePlayScreenView::InstantiateCard()
{
    // The target drops before the card is taken, so the store does not build a replacement for it.
    KeepSpares(++cardsInPlay);
    return cards.Take<TKO_CardView>(CardTemplate, deckContainer);
}

void TKO_GamePlayScreenView::KeepSpares(int inPlay)
{
    // The cards in play come back at the round's end, so only the rest are built ahead.
    cards.Keep(CardTemplate, isOver ? 0 : std::max(0, SpareCards - inPlay));
}

void TKO_GamePlayScreenView::ReleaseCards()
{
    // Set first, since it turns the target of KeepSpares to zero; otherwise the store would refill
    // while the loop empties it.
    isOver = true;
    KeepSpares(cardsInPlay);
    // Takes straight from the store and not through InstantiateCard, so cardsInPlay still counts
    // only the cards on the table.
    while (cards.Spare(CardTemplate) > 0)
        Destroy(cards.Take<TKO_CardView>(CardTemplate, deckContainer));
}

} // namespace ostrel::callbreak

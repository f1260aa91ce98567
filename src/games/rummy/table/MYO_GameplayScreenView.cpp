#include "games/rummy/table/MYO_GameplayScreenView.h"

#include "core/services/MVK_IAudioService.h"
#include "core/services/MVK_ILocalizationService.h"
#include "games/rummy/protocol/MYO_AssetConstants.h"
#include "platform/scene/Stage.h"

namespace ostrel::rummy {

void MYO_GameplayScreenView::OnEnable()
{
    MVK_PanelView::OnEnable();
    audioService->PlayBGM(MYO_AudioConstants::GAMEPLAY_BGM);
    Listen(tableFrame->BackButtonClicked, [this](bool closeAtOnce) { BackButtonClicked.Dispatch(closeAtOnce); });
    ListenToClick(ruleButton->Clicked, RuleButtonClicked);
}

void MYO_GameplayScreenView::OnDisable()
{
    MVK_PanelView::OnDisable();
    audioService->StopMusic();
    StopListening(tableFrame->BackButtonClicked);
    tableFrame->SetHasTable(false);
    StopListening(ruleButton->Clicked);
}

void MYO_GameplayScreenView::ResetView()
{
    variationText->SetPlainText({});
    roomcodeText->SetPlainText({});
    BackButtonInteractable(true, true);
    pointVariationPanel->setVisible(false);
    pointValueText->SetPlainText({});
    NewGame();
    SetFetchingProfile();
}

void MYO_GameplayScreenView::NewGame()
{
    DisableCardCells();
    openDeckCardCell->Reset(false);
    finishDeckCardCell->Reset(false);
    wildCardCell->Reset(false);
    for (const Ref<MYO_PlayerSeatView>& seat : playerSeatsView)
        if (seat)
            seat->ResetSeat();
    SetTableDeckActive(false);
}

void MYO_GameplayScreenView::DisableCardCells()
{
    openDeckCardCell->SetInteractable(false);
    closeDeckCardCell->SetInteractable(false);
    finishDeckCardCell->SetInteractable(false);
}

MYO_CardView* MYO_GameplayScreenView::InstantiateCard()
{
    MYO_CardView* card = nullptr;
    while (!card && !spareCards.isEmpty()) {
        if (MYO_CardView* spare = spareCards.takeLast(); spare && !spare->IsDestroyed())
            card = spare;
    }
    // Once a deal has used them, a turn's few are kept.
    PrepareCards(std::min(preparedCards, TurnSpareCards));
    if (!card)
        return Stage::Get().Instantiate<MYO_CardView>("MYO_Card", closedeckContainer);
    card->setVisible(true);
    return card;
}

void MYO_GameplayScreenView::PrepareCards(int count)
{
    preparedCards = count;
    SetUpdating(spareCards.size() < count);
}

void MYO_GameplayScreenView::OnUpdate(double)
{
    if (spareCards.size() >= preparedCards)
        return SetUpdating(false);
    MYO_CardView* card = Stage::Get().Instantiate<MYO_CardView>("MYO_Card", closedeckContainer);
    card->setVisible(false);
    spareCards.append(card);
}

MYO_GroupCell* MYO_GameplayScreenView::InstantiateGroup()
{
    return Stage::Get().Instantiate<MYO_GroupCell>("MYO_Group", closedeckContainer);
}

void MYO_GameplayScreenView::SetTableInfo(const QString& tableId, const QString& roundId, const QString& variation)
{
    roomcodeText->SetPlainText(roundId.isEmpty() ? tableId : tableId + " / " + roundId);
    variationText->SetPlainText(variation);
}

void MYO_GameplayScreenView::SetPointVariationInfo(const QString& pointValue)
{
    pointValueText->SetPlainText(localizationService->GetText("MYO_Gameplay_001")
                                 + localizationService->GetText("Symbol_011") + " "
                                 + localizationService->LocalizeNumber(pointValue));
    pointVariationPanel->setVisible(true);
}

void MYO_GameplayScreenView::HighlightCardCells(MYO_TurnStatus turnStatus)
{
    switch (turnStatus) {
    case MYO_TurnStatus::NONE:
        DisableCardCells();
        break;
    case MYO_TurnStatus::DRAW:
        openDeckCardCell->SetInteractable(true);
        closeDeckCardCell->SetInteractable(true);
        finishDeckCardCell->SetInteractable(false);
        break;
    case MYO_TurnStatus::DISCARD:
        openDeckCardCell->SetInteractable(true);
        closeDeckCardCell->SetInteractable(false);
        finishDeckCardCell->SetInteractable(true);
        break;
    }
}

void MYO_GameplayScreenView::SetActiveLoadingView(bool active, const QString& tableText)
{
    tableFrame->SetActiveLoadingView(active, tableText);
}

} // namespace ostrel::rummy

#include "games/rummy/table/MYO_GameplayScreenView.h"

#include "core/services/MVK_IAudioService.h"
#include "core/services/MVK_ILocalizationService.h"
#include "games/rummy/protocol/MYO_AssetConstants.h"

namespace ostrel::rummy {

void MYO_GameplayScreenView::OnCreate()
{
    MVK_PanelView::OnCreate();
    spares.SetHome(closedeckContainer);
}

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

namespace {

constexpr auto CardTemplate = "MYO_Card";
constexpr auto HandCellTemplate = "MYO_HandCardCell";
constexpr auto GroupTemplate = "MYO_Group";

} // namespace

MYO_CardView* MYO_GameplayScreenView::InstantiateCard()
{
    return spares.Take<MYO_CardView>(CardTemplate, closedeckContainer);
}

MYO_PlayerCardCell* MYO_GameplayScreenView::InstantiateHandCell(QQuickItem* row)
{
    return spares.Take<MYO_PlayerCardCell>(HandCellTemplate, row);
}

MYO_GroupCell* MYO_GameplayScreenView::InstantiateGroup()
{
    auto* group = spares.Take<MYO_GroupCell>(GroupTemplate, closedeckContainer);
    group->TakeCellsFrom([view = Weak<MYO_GameplayScreenView>(this)](QQuickItem* row) {
        return view ? view->InstantiateHandCell(row) : nullptr;
    });
    return group;
}

void MYO_GameplayScreenView::PrepareSpares(int cards, int groups)
{
    // In the order that a deal takes them.
    spares.Keep(GroupTemplate, groups);
    spares.Keep(CardTemplate, cards);
    spares.Keep(HandCellTemplate, cards);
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

#include "games/rummy/table/MYO_GameplayScreenView.h"

#include "core/services/MVK_IAudioService.h"
#include "core/services/MVK_ILocalizationService.h"
#include "games/rummy/protocol/MYO_AssetConstants.h"
#include "platform/routines/Clock.h"
#include "platform/scene/Stage.h"
#include "platform/scene/Transform.h"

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

namespace {

/// Frames after one that asked for a card, a cell or a group, in which no spare is made.
constexpr std::uint64_t BusyFrames = 2;

} // namespace

template <class View>
View* MYO_GameplayScreenView::Spares<View>::Take()
{
    while (!views.isEmpty()) {
        if (View* spare = views.takeLast(); spare && !spare->IsDestroyed())
            return spare;
    }
    return nullptr;
}

template <class View>
View* MYO_GameplayScreenView::Instantiate(Spares<View>& spares, const QString& name, QQuickItem* parent)
{
    busyFrame = Clock::Get().Frame();
    SetUpdating(true);
    View* spare = spares.Take();
    if (!spare)
        return Stage::Get().Instantiate<View>(name, parent);
    if (parent != spare->parentItem())
        Transform::SetParent(spare, parent, Transform::Keep::Local);
    spare->setPosition({0, 0});
    spare->setVisible(true);
    return spare;
}

template <class View>
void MYO_GameplayScreenView::MakeSpare(Spares<View>& spares, const QString& name)
{
    View* spare = Stage::Get().Instantiate<View>(name, closedeckContainer);
    spare->setVisible(false);
    spares.views.append(spare);
}

MYO_CardView* MYO_GameplayScreenView::InstantiateCard()
{
    return Instantiate(spareCards, "MYO_Card", closedeckContainer);
}

MYO_PlayerCardCell* MYO_GameplayScreenView::InstantiateHandCell(QQuickItem* row)
{
    return Instantiate(spareHandCells, "MYO_HandCardCell", row);
}

MYO_GroupCell* MYO_GameplayScreenView::InstantiateGroup()
{
    MYO_GroupCell* group = Instantiate(spareGroups, "MYO_Group", closedeckContainer);
    group->TakeCellsFrom([view = Weak<MYO_GameplayScreenView>(this)](QQuickItem* row) {
        return view ? view->InstantiateHandCell(row) : nullptr;
    });
    return group;
}

void MYO_GameplayScreenView::PrepareSpares(int cards, int groups)
{
    spareCards.wanted = spareHandCells.wanted = cards;
    spareGroups.wanted = groups;
    busyFrame = Clock::Get().Frame();
    SetUpdating(true);
}

void MYO_GameplayScreenView::OnUpdate(double)
{
    if (!spareCards.Short() && !spareHandCells.Short() && !spareGroups.Short())
        return SetUpdating(false);
    if (Clock::Get().Frame() - busyFrame <= BusyFrames)
        return;
    // One a frame, in the order that a deal takes them.
    if (spareGroups.Short())
        MakeSpare(spareGroups, "MYO_Group");
    else if (spareCards.Short())
        MakeSpare(spareCards, "MYO_Card");
    else
        MakeSpare(spareHandCells, "MYO_HandCardCell");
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

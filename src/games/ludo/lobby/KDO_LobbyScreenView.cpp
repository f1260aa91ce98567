/*
 * Draws the Ludo lobby and switches between its sections. OnSetData has to come first, as it sets
 * the modes and the choice between list and grid that SetToggleData relies on. In the grid, a
 * click travels from the tile through OnBetAmountClick into currentTable, and the play button then
 * sends that table out.
 */
#include "games/ludo/lobby/KDO_LobbyScreenView.h"

#include "core/extensions/MVK_CurrencyExtensions.h"
#include "core/logging/MVK_Debug.h"
#include "core/model/MVK_IAppModel.h"
#include "core/signals/MVK_AppSignals.h"
#include "games/ludo/lobby/KDO_LobbyAmountCellView.h"
#include "games/ludo/match/KDO_Constants.h"
#include "games/ludo/match/KDO_LobbyModes.h"
#include "games/ludo/match/model/KDO_PawnColors.h"
#include "platform/scene/Stage.h"
#include "platform/storage/PreferenceFile.h"

namespace ostrel::ludo {

void KDO_LobbyScreenView::OnCreate()
{
    MVK_LobbyView::OnCreate();
    Listen(modeTabs->Selected, [this](int tab) {
        PlayClickSound();
        // An index outside the list yields a default mode instead of an invalid access.
        ModeClickAction.Dispatch(modes.value(tab));
    });
    Listen(selectPawnButton->Clicked, [this] { SelectPawnButtonClick.Dispatch(); });
    ListenToClick(playButton->Clicked, [this] { PlayButtonClick.Dispatch(currentTable); });
    Listen(appSignals->PawnSelected, &KDO_LobbyScreenView::SetSelectedPawnImage);
    // The signal reports only later choices, so the current pawn is drawn here.
    SetSelectedPawnImage();
}

void KDO_LobbyScreenView::OnSetData(const KDO_ConfigResponseVo& config)
{
    isAmountSelectionEnabled = config.features.isAmountSelectionEnabled;
    modes = EnabledModes(config.features);
    QStringList keys;
    for (const KDO_TableType mode : modes)
        keys.append(ModeKey(mode));
    modeTabs->SetKeys(keys);
    modeTabs->setVisible(!modes.isEmpty());
    selectPawnButton->SetInteractable(true);
    headerView->Initialize(config.GetLearningByTags(), true);
}

void KDO_LobbyScreenView::SetToggleData(KDO_TableType mode, const QList<KDO_TableTypeVo>& tables)
{
    if (modes.isEmpty())
        return;
    const bool isTournament = mode == KDO_TableType::Tournament;
    modeTabs->SetCurrent(int(modes.indexOf(mode)));
    ListScroller->setVisible(!isTournament && !isAmountSelectionEnabled);
    amountSection->setVisible(!isTournament && isAmountSelectionEnabled);
    tournamentSection->setVisible(isTournament);
    // In Qt Quick isVisible also depends on the parents, so the tiles are built only if the
    // section can really be seen.
    if (amountSection->isVisible())
        SetBetAmounts(tables);
}

void KDO_LobbyScreenView::SetBetAmounts(const QList<KDO_TableTypeVo>& tables)
{
    // The member list is emptied before the tiles are destroyed, so it never holds one that is
    // going away.
    for (const auto& cell : std::exchange(amountCellViews, {}))
        Destroy(cell);
    // currentTable still holds the former choice, so playing stays blocked until a new tile is
    // chosen.
    playButton->SetInteractable(false);
    winAmountText->SetText({});
    noAmountsObject->setVisible(tables.isEmpty());

    for (const KDO_TableTypeVo& table : tables) {
        auto* cell = Stage::Get().Instantiate<KDO_LobbyAmountCellView>(amountCellTemplate.Get(), betLayoutGroup);
        cell->Initialize(table);
        Listen(cell->Callback, &KDO_LobbyScreenView::OnBetAmountClick);
        amountCellViews.append(cell);
    }
    if (!tables.isEmpty())
        SelectDefaultAmount();
}

// Picks the second tile, unless the first is a free table with a free game available or is the
// only one. With three tiles and no free game left, index 1 is chosen. The list must not be empty.
// If the picked tile is disabled nothing is selected and the play button stays off.
void KDO_LobbyScreenView::SelectDefaultAmount()
{
    const bool startsFree = appModel->Profile.isFreeGameAvailable && amountCellViews.first()->IsFreeTable();
    KDO_LobbyAmountCellView& cell = *amountCellViews[startsFree || amountCellViews.size() == 1 ? 0 : 1];
    if (cell.button->IsInteractable())
        cell.OnButtonClicked();
}

void KDO_LobbyScreenView::OnBetAmountClick(const KDO_TableTypeVo& table)
{
    for (const auto& cell : amountCellViews)
        cell->SelectButton(false);
    winAmountText->SetText(ToCurrency(table.maxWinAmount));
    currentTable = table;
    playButton->SetInteractable(true);
}

// An id without a sprite falls back to colour 0, and is logged as an error unless it is -1. The
// preference receives the colour actually shown, while the stored id is left alone.
void KDO_LobbyScreenView::SetSelectedPawnImage()
{
    const int stored = appModel->PersistentData.selectedPawnId;
    const bool isKnown = !KDO_PawnColors::GetPawnSprite(stored).isEmpty();
    if (!isKnown && stored != -1)
        MVK_Debug::LogErrorFormat("<KDO_LobbyScreenView/SetSelectedPawnImage> There is no pawn colour {0}", stored);
    const int color = isKnown ? stored : 0;
    selectedPawnImage->SetSource(KDO_PawnColors::GetPawnSprite(color));
    preferences->SetString(KDO_PreferenceKeys::PawnColor, QString::number(color));
}

} // namespace ostrel::ludo

/*
 * Shows one entry fee as a tile and hands its table to the listener when the tile is clicked.
 */
#include "games/ludo/lobby/KDO_LobbyAmountCellView.h"

#include "games/common/tournament/TournamentTexts.h"
#include "games/ludo/match/KDO_LobbyModes.h"

namespace ostrel::ludo {

void KDO_LobbyAmountCellView::OnCreate()
{
    Listen(button->Clicked, &KDO_LobbyAmountCellView::OnButtonClicked);
}

void KDO_LobbyAmountCellView::Initialize(const KDO_TableTypeVo& table)
{
    // Stored first, because IsFreeTable reads this copy and the lines below depend on it.
    tableTypeVo = table;
    if (IsFreeTable())
        joinAmountText->SetKey("KDO_PlayClassic_009");
    else
        joinAmountText->SetText(games::AmountText(table.amount));
    numberOfPlayersText->SetText(PlayersText(table));
    freeGameAvailability->SetTable(IsFreeTable());
    button->SetInteractable(!freeGameAvailability->IsUsedUp());
    SelectButton(false);
}

void KDO_LobbyAmountCellView::OnButtonClicked()
{
    // The lobby's listener unselects all tiles, this one included, so the tile may mark itself
    // only after the callback has returned.
    Callback.Dispatch(tableTypeVo);
    SelectButton(true);
}

void KDO_LobbyAmountCellView::SelectButton(bool isSelected)
{
    selectButtonSprite->setVisible(isSelected);
    joinAmountText->SetColor(isSelected ? Qt::black : Qt::white);
}

} // namespace ostrel::ludo

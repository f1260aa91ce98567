/*
 * Supplies the shared table lobby with what is particular to this game: its identifier, popup
 * name, last table and listed tables. Registration and data setting each add a step for the pawn
 * choice and then hand over to the base class.
 */
#include "games/snakesandladders/lobby/SNL_LobbyScreenMediator.h"

#include "core/build/MVK_Constants.h"
#include "games/snakesandladders/model/SNL_Constants.h"

namespace ostrel::snakesandladders {

using namespace SNL_PanelConstants;

void SNL_LobbyScreenMediator::OnRegister()
{
    Listen(view->SelectPawnButtonClick, [this] { OpenPopup(SNL_PopupNames::PAWN_SELECTION_POPUP); });
    TableLobby::OnRegister();
}

void SNL_LobbyScreenMediator::SetData()
{
    // The colour can be changed once the lobby is ready to join.
    if (gameModel->Config)
        view->selectPawnButton->SetInteractable(true);
    TableLobby::SetData();
}

QString SNL_LobbyScreenMediator::GameId() const
{
    return MVK_GameIDs::SNAKES_AND_LADDERS;
}

QString SNL_LobbyScreenMediator::ConfirmationPopupName() const
{
    return SNL_PopupNames::CONFIRMATION_POPUP;
}

std::optional<SNL_TableTypeVo> SNL_LobbyScreenMediator::LastTable() const
{
    // An empty id means that no table has been chosen yet, as in a freshly built model.
    if (gameModel->SelectedTable.tableTypeId.isEmpty())
        return std::nullopt;
    return gameModel->SelectedTable;
}

QList<SNL_TableTypeVo> SNL_LobbyScreenMediator::GetTables() const
{
    QList<SNL_TableTypeVo> tables;
    if (gameModel->Config) {
        // The entries of shown are indexes into the configuration's tables, so they must fit the
        // configuration now stored.
        for (const qsizetype place : shown)
            tables.append(gameModel->Config->tables.at(place));
    }
    return tables;
}

} // namespace ostrel::snakesandladders

/*
 * Fills in what the shared table lobby leaves open for Rummy: its names, where its config is kept
 * and how a table is joined. Joining only dispatches a signal with the chosen table type.
 */
#include "games/rummy/lobby/MYO_LobbyScreenMediator.h"

#include "games/rummy/model/MYO_GameSignals.h"
#include "games/rummy/model/MYO_IGameModel.h"
#include "games/rummy/protocol/MYO_AssetConstants.h"

namespace ostrel::rummy {

QString MYO_LobbyScreenMediator::GameId() const
{
    return MVK_GameIDs::RUMMY;
}

QString MYO_LobbyScreenMediator::ConfirmationPopupName() const
{
    return MYO_PanelConstants::MYO_PopupNames::CONFIRMATION_POPUP;
}

std::optional<MYO_ConfigResponseVo>& MYO_LobbyScreenMediator::StoredConfig()
{
    return gameModel->Config;
}

void MYO_LobbyScreenMediator::JoinTable(const MYO_TableTypeVo& table)
{
    gameSignals->JoinTable.Dispatch(table);
}

QList<qsizetype> MYO_LobbyScreenMediator::ShownTables(const QList<MYO_TableTypeVo>& tables) const
{
    QList<qsizetype> places;
    // The result holds positions in the given list, not tables: three tables give 0, 1 and 2, and
    // an empty list gives none.
    for (qsizetype place = 0; place < tables.size(); ++place)
        places.append(place);
    return places;
}

void MYO_LobbyScreenMediator::OnDeeplinking(const QString& location)
{
    if (!appModel->CanDeeplink)
        Log("OnDeeplinking", "Deeplinking ignored as lobby is not loaded. Location: {0}", location);
}

} // namespace ostrel::rummy

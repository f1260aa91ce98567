/*
 * Ties the shared table lobby to this game's model and signals. The configuration is lent by
 * reference, so what the lobby stores there is what the table's chat later reads its messages
 * from.
 */
#include "games/tresko/lobby/TRO_LobbyScreenMediator.h"

#include "core/build/MVK_Constants.h"
#include "games/tresko/match/TRO_Constants.h"
#include "games/tresko/match/TRO_GameSignals.h"
#include "games/tresko/match/model/TRO_IGameModel.h"

namespace ostrel::tresko {

QString TRO_LobbyScreenMediator::GameId() const
{
    return MVK_GameIDs::TRESKO;
}

QString TRO_LobbyScreenMediator::ConfirmationPopupName() const
{
    return TRO_PanelConstants::TRO_PopupNames::ConfirmationPopup;
}

std::optional<TRO_ConfigResponseVo>& TRO_LobbyScreenMediator::StoredConfig()
{
    return gameModel->Config;
}

void TRO_LobbyScreenMediator::JoinTable(const TRO_TableTypeVo& table)
{
    gameSignals->JoinTable.Dispatch(table);
}

QList<qsizetype> TRO_LobbyScreenMediator::ShownTables(const QList<TRO_TableTypeVo>& tables) const
{
    // Only these two kinds narrow the list; with another value every table is shown.
    const bool filters = tableType == TRO_TableType::PvP || tableType == TRO_TableType::Multiplayer;
    QList<qsizetype> places;
    // Keeps positions in the full list, not tables: for PvP, Multiplayer, PvP with PvP chosen the
    // result is 0 and 2.
    for (qsizetype place = 0; place < tables.size(); ++place)
        if (!filters || tables[place].GetTableType() == tableType)
            places.append(place);
    return places;
}

} // namespace ostrel::tresko

/*
 * Keeps the state of the table being joined or played and answers questions about it. A join or an
 * update stores the server's record, settles the player's own id and decides whether the round is
 * a new one. `ResetTable` clears what belongs to one table, yet keeps what a reconnection or
 * another join needs.
 */
#include "games/callbreak/model/TKO_GameModel.h"

#include "core/extensions/MVK_CurrencyExtensions.h"
#include "core/extensions/MVK_StringExtensions.h"
#include "core/logging/MVK_Debug.h"
#include "core/model/MVK_IAppModel.h"
#include "core/services/MVK_ILocalizationService.h"
#include "core/socket/ReadEvent.h"
#include "games/callbreak/model/TKO_TableModel.h"

namespace ostrel::callbreak {

bool TKO_GameModel::IsReconnection() const
{
    // False both when no reconnection is pending and when its payload can't be read.
    if (!ReconnectedTable)
        return false;
    const auto payload = ReadEvent<TKO_ReconnectionResVo>(*ReconnectedTable);
    return payload && payload->isReconnected;
}

QString TKO_GameModel::GameStatus() const
{
    return currentTable ? currentTable->gameStatus : QString();
}

bool TKO_GameModel::IsMyTurn() const
{
    // After a reset the turn id is empty; without this check it would match a table whose own
    // player id is empty too.
    return currentTable && !CurrentTurnId.isEmpty() && CurrentTurnId == currentTable->myPlayerId;
}

bool TKO_GameModel::IsLandscapeOn() const
{
    return appModel->PersistentData.isLandscape;
}

bool TKO_GameModel::IsCurrentTable(const QString& tableId, const QString& tag) const
{
    // Without a table, every event is a mismatch, even one with an empty table id.
    if (currentTable && currentTable->tableId == tableId)
        return true;
    const QString current = currentTable ? currentTable->tableId : QString();
    MVK_Debug::LogError("<TKO_GamePlayScreenMediator/" + tag + "> Table is mismatch :: Details current table id "
                        + current + " Event table id " + tableId);
    return false;
}

void TKO_GameModel::AssignMyPlayerCards(const QStringList& cards)
{
    // The hand may end up shorter than `cards`: "S,14", "x" and "H,9" give two cards.
    MyPlayerCards.clear();
    for (const QString& text : cards) {
        if (const auto card = TKO_CardVo::Parse(text))
            MyPlayerCards.append(*card);
        else
            MVK_Debug::LogError("<TKO_GameModel/AssignMyPlayerCards> Not a card: " + text);
    }
}

void TKO_GameModel::OnJoinedTable(const TKO_TableVo& table, const QString& matchingTimeOut)
{
    MatchingTimeOut = matchingTimeOut;
    // One fetched for the history must not show as this table's result.
    ScoreBoardVo.reset();
    UpdateTable(table);
}

void TKO_GameModel::UpdateTable(const TKO_TableVo& table)
{
    // A reconnection resets the table first, and still plays the same round.
    const std::pair round(table.tableId, table.roundNo);
    // The exchange stores the new pair and compares the old one. After table "T1" round 2, another
    // update for round 2 keeps the flag, while round 3 or another table clears it.
    if (std::exchange(roundSeen, round) != round)
        PlayedHimself = false;
    currentTable = table;
    // An update without the player's own id takes the remembered one, and an update with an id
    // replaces it. Both agree before `SetMyPlayer` runs.
    if (currentTable->myPlayerId.isEmpty())
        currentTable->myPlayerId = MyPlayerID;
    else
        MyPlayerID = currentTable->myPlayerId;
    currentTable->SetMyPlayer();
}

void TKO_GameModel::UpdateStatus(const QString& status)
{
    // A status that comes without a table is dropped.
    if (currentTable)
        currentTable->gameStatus = status;
}

void TKO_GameModel::ResetTable()
{
    // `PlayedHimself` and `roundSeen` are left alone on purpose of the round check in
    // `UpdateTable`: clearing `roundSeen` here would make a reconnection look like a new round.
    // `JoinTableReqVo`, `CurrentTableType` and `MyPlayerID` stay as well.
    ResultDecalred = false;
    appModel->IsPlaying = false;
    currentTable.reset();
    MatchingTimeOut = "";
    CurrentTurnId = "";
    MyPlayerCards.clear();
    ScoreBoardVo.reset();
    ReconnectedTable.reset();
    tableModel->Reset();
}

std::optional<QString> TKO_GameModel::GetTableDetails() const
{
    if (!JoinTableReqVo || JoinTableReqVo->tableType.tableTypeId.isEmpty())
        return std::nullopt;
    const TKO_TableTypeVo& type = JoinTableReqVo->tableType;
    const QString gap(8, u' ');
    const auto text = [&](const QString& key) { return localizationService->GetText(key); };
    const auto amount = [&](const QString& value) {
        return localizationService->LocalizeNumber(ToCurrency(ToFloat(value)));
    };
    // Only the entry can read as free; the winnings on the second line are always an amount.
    const QString entry = type.IsFreeTable() ? text("TKO_Gameplay_016") : amount(type.amount);
    return gap + text("TKO_Gameplay_014") + gap + text("Symbol_011") + gap + entry + u'\n' + gap
        + text("TKO_Gameplay_015") + gap + text("Symbol_011") + gap + amount(type.winnings);
}

} // namespace ostrel::callbreak

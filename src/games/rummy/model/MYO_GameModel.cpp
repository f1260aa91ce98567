/*
 * Holds the state of a Rummy table on the client: the table, the hand and its groups, the
 * selection, the open pile and whose turn it is. Server data comes in through the Assign and
 * Update methods, which turn card texts into card objects. Changes of turn status and selection
 * also dispatch a signal, on which listeners read the model again. ForgetRound clears what belongs
 * to one round, and both NewGame and ResetTable build on it.
 */
#include "games/rummy/model/MYO_GameModel.h"

#include "core/extensions/MVK_CurrencyExtensions.h"
#include "core/logging/MVK_Debug.h"
#include "core/model/MVK_IAppModel.h"
#include "core/services/MVK_ILocalizationService.h"
#include "games/rummy/model/MYO_GameSignals.h"
#include "games/rummy/seats/MYO_TableModel.h"

namespace ostrel::rummy {

using namespace MYO_GameplayConstants;

// The reference returned here, like the pointers from Find, InOrder and Holding, leads to the
// stored group itself. None may be kept past the Remove or Clear that deletes the group.
MYO_GroupCardVo& MYO_CardGroups::Add(MYO_GroupCardVo group)
{
    return groups.emplace_back(std::move(group));
}

MYO_GroupCardVo* MYO_CardGroups::Find(const QString& id)
{
    const auto found = std::ranges::find(groups, id, &MYO_GroupCardVo::Id);
    return found == groups.end() ? nullptr : &*found;
}

void MYO_CardGroups::Remove(const QString& id)
{
    groups.remove_if([&](const MYO_GroupCardVo& group) { return group.Id == id; });
}

QList<MYO_GroupCardVo*> MYO_CardGroups::InOrder()
{
    QList<MYO_GroupCardVo*> ordered;
    for (MYO_GroupCardVo& group : groups)
        ordered.append(&group);
    return ordered;
}

// Gives the first group with a card that EqualsCard accepts, or null when no group has one.
MYO_GroupCardVo* MYO_CardGroups::Holding(const MYO_CardVo& card)
{
    for (MYO_GroupCardVo& group : groups)
        if (std::ranges::any_of(group.cardVos, [&](const MYO_Card& held) { return card.EqualsCard(held.get()); }))
            return &group;
    return nullptr;
}

bool MYO_IGameModel::IsReconnection() const
{
    if (!ReconnectedTable)
        return false;
    try {
        return ReconnectedTable->GetData<MYO_ReconnectionResVo>().isReconnected;
    } catch (const JsonError&) {
        // A payload that cannot be read counts as no reconnection instead of failing the caller.
        return false;
    }
}

bool MYO_IGameModel::IsMyTurn() const
{
    // The empty check matters between rounds: ForgetRound clears CurrentTurnId, which would
    // otherwise equal a myPlayerId that is still empty.
    return CurrentTable && !CurrentTurnId.isEmpty() && CurrentTurnId == CurrentTable->myPlayerId;
}

void MYO_IGameModel::UpdateTable(const MYO_TableVo& table)
{
    CurrentTable = table;
    GameStatus = table.gameStatus;
    // Whichever side knows the own id fills in the other. If one table brings "p1" and the next
    // brings none, the second gets "p1" from MyPlayerID.
    if (CurrentTable->myPlayerId.isEmpty())
        CurrentTable->myPlayerId = MyPlayerID;
    else
        MyPlayerID = CurrentTable->myPlayerId;
    CurrentTable->SetMyPlayer();
}

void MYO_IGameModel::UpdateStatus(const QString& status)
{
    // The status is kept in two places; GameStatus is set even while there is no table.
    if (CurrentTable)
        CurrentTable->gameStatus = status;
    GameStatus = status;
}

void MYO_IGameModel::AssignMyPlayerCards(const QList<CardsGroupVo>& groups)
{
    MyPlayerCardGroups.Clear();
    MyPlayerCards.clear();
    for (const CardsGroupVo& wire : groups) {
        QList<MYO_Card> cards;
        for (const QString& text : wire.cards) {
            std::optional<MYO_CardVo> card = MYO_GameExtensions::ToCardVo(text);
            // A text that is no card is skipped, and its group is still added with the cards that
            // remain.
            if (!card)
                continue;
            // The mark is worked out once, here, so AssignWildCard has to come first; it does not
            // go back over cards already in the hand.
            card->isWildCard = IsWildCard(*card);
            cards.append(std::make_shared<MYO_CardVo>(*card));
        }
        MyPlayerCards.append(cards);
        MyPlayerCardGroups.Add(MYO_GroupCardVo(cards));
    }
}

void MYO_IGameModel::AssignWildCard(const QString& text)
{
    if (CurrentTable)
        CurrentTable->wildCard = text;
    WildCard = MYO_GameExtensions::ToCardVo(text);
}

bool MYO_IGameModel::IsWildCard(const MYO_CardVo& card) const
{
    // Only the value counts, not the suit: if the wild card is a 7, every 7 is wild. Without a
    // table or a readable wild card, none is.
    return CurrentTable && WildCard && card.value == WildCard->value;
}

void MYO_IGameModel::AssignOpenDeckCards(const QStringList& texts)
{
    // The end of the list is the top of the pile. After texts a, b and c, GetOpenDeckCard gives c
    // and GetOpenDeckCards gives c, b, a.
    openDeck.clear();
    for (const QString& text : texts)
        AddOpenDeckCard(text);
}

std::optional<MYO_CardVo> MYO_IGameModel::GetOpenDeckCard(bool remove)
{
    if (openDeck.isEmpty())
        return std::nullopt;
    return remove ? openDeck.takeLast() : openDeck.last();
}

QList<MYO_CardVo> MYO_IGameModel::GetOpenDeckCards() const
{
    QList<MYO_CardVo> topFirst(openDeck.rbegin(), openDeck.rend());
    return topFirst;
}

void MYO_IGameModel::AddOpenDeckCard(const QString& text)
{
    if (std::optional<MYO_CardVo> card = MYO_GameExtensions::ToCardVo(text))
        openDeck.append(*card);
}

void MYO_IGameModel::ShuffleCloseDeck(const QString& text)
{
    // The open pile shrinks to the one given card, or to nothing if its text is no card.
    openDeck.clear();
    AddOpenDeckCard(text);
}

void MYO_IGameModel::UpdateResultData(const MYO_GameResultResponseVo& result)
{
    GameStatus = result.gameStatus;
    ResultVo = result;
}

// Leaves CurrentTable and MyPlayerID alone, so the next round can go on at the same table. It
// clears the selection without a signal; NewGame and ResetTable follow it with UpdateTurnStatus,
// whose signal makes the play buttons refresh.
void MYO_IGameModel::ForgetRound()
{
    WildCard.reset();
    MinRequirmentForValidDeclaration = false;
    ResultDeclared = false;
    MyPlayerCardGroups.Clear();
    ReconnectedTable.reset();
    CurrentTurnId.clear();
    SelectedCards.clear();
    openDeck.clear();
    CloseDeckCard.reset();
    PlayerDrawCard.Reset();
    PlayerDiscardCard.Reset();
}

void MYO_GameModel::PostConstruct()
{
    UpdateTurnStatus(MYO_TurnStatus::NONE);
    ResetTable();
}

void MYO_GameModel::UpdateTurnStatus(MYO_TurnStatus status)
{
    // Stored before the dispatch because listeners read the status back from the model. The signal
    // goes out even if the status is the same as before.
    turnStatus = status;
    gameSignals->OnTurnStatusChanged.Dispatch();
}

void MYO_GameModel::ResetTable()
{
    ForgetRound();
    appModel->IsPlaying = false;
    CurrentTable.reset();
    MatchingTimeOut.clear();
    // Comes after the table and selection are cleared, so listeners already find both empty.
    UpdateTurnStatus(MYO_TurnStatus::NONE);
    tableModel->Reset();
    UnderMaintenance = false;
    IsPlayerLeftVoluntarily = false;
}

// Unlike ResetTable, keeps CurrentTable and resets only the seats.
void MYO_GameModel::NewGame()
{
    ForgetRound();
    UpdateTurnStatus(MYO_TurnStatus::NONE);
    IsPlayerLeftVoluntarily = false;
    tableModel->ResetSeats();
}

QString MYO_GameModel::GetGameVariationName() const
{
    return Variation() == MYO_GameVariation::POINT ? localizationService->GetText("MYO_Gameplay_018") : "";
}

void MYO_GameModel::AddSelectedCard(const MYO_Card& card)
{
    // Duplicates are not filtered, so a caller must add a card only once: the play buttons go by
    // the size of this list.
    SelectedCards.append(card);
    gameSignals->OnSelectCardCountChanged.Dispatch();
}

bool MYO_GameModel::RemoveSelectedCard(const MYO_Card& card)
{
    const bool removed = SelectedCards.removeOne(card);
    // Dispatched even if the card was not selected; only the return value tells the two cases
    // apart.
    gameSignals->OnSelectCardCountChanged.Dispatch();
    return removed;
}

QString MYO_GameModel::GetTableDetails() const
{
    if (!SelectedTableTypeVo)
        return "";
    const QString separator = localizationService->GetText("Symbol_011");
    // Gives the label, the stated blanks, the separator, seven more blanks and the value; the
    // point value line, for one, has six blanks before its separator.
    const auto line = [&](const QString& key, int blanks, const QString& value) {
        return localizationService->GetText(key) + QString(blanks, u' ') + separator + QString(7, u' ') + value;
    };
    const auto amount = [&](const QString& value) { return localizationService->LocalizeNumber(ToCurrency(value)); };
    return QStringList{
        line("MYO_Gameplay_017", 10, GetGameVariationName()),
        line("MYO_Gameplay_001", 6, amount(SelectedTableTypeVo->pointValue)),
        line("MYO_Gameplay_022", 9, amount(SelectedTableTypeVo->EntryFee())),
    }
        .join(u'\n');
}

} // namespace ostrel::rummy

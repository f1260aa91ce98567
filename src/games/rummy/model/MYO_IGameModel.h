#pragma once

#include "core/socket/MVK_SocketVo.h"
#include "games/common/results/RoundOutcome.h"
#include "games/rummy/cards/MYO_GroupCardVo.h"
#include "games/rummy/config/MYO_ConfigResponseVo.h"
#include "games/rummy/protocol/MYO_GameplayConstants.h"
#include "games/rummy/protocol/MYO_MoveRecords.h"

#include <list>

namespace ostrel::rummy {

/// The player's draw, shown before the server has confirmed it.
struct DrawCardData {
    bool initialised = false;
    MYO_Card card;

    void Reset() { *this = {}; }
};

/// The player's throw, shown before the server has confirmed it, with the group that the card left.
struct DiscardData {
    bool initialised = false;
    MYO_Card card;
    QString groupId;

    void Reset() { *this = {}; }
};

/// The groups of the hand by id, in the order they were made.
class MYO_CardGroups {
public:
    MYO_GroupCardVo& Add(MYO_GroupCardVo group);
    /// None when there is no such group.
    MYO_GroupCardVo* Find(const QString& id);
    void Remove(const QString& id);
    void Clear() { groups.clear(); }
    qsizetype size() const { return qsizetype(groups.size()); }
    bool isEmpty() const { return groups.empty(); }
    QList<MYO_GroupCardVo*> InOrder();
    /// The first group that holds the same card.
    MYO_GroupCardVo* Holding(const MYO_CardVo& card);

private:
    std::list<MYO_GroupCardVo> groups;
};

/// The state of the Rummy table: the table record, the status, the own cards and groups, the piles, the wild card,
/// the turn, the moves in flight and the result. It outlives the table's screen.
class MYO_IGameModel {
public:
    virtual ~MYO_IGameModel() = default;

    std::optional<MYO_ConfigResponseVo> Config;
    std::optional<MYO_TableTypeVo> SelectedTableTypeVo;
    /// The "reconnectGame" that reopened the table.
    std::optional<MVK_SocketVo> ReconnectedTable;
    QString MyPlayerID;
    std::optional<MYO_TableVo> CurrentTable;
    QString MatchingTimeOut;
    QString GameStatus;
    /// Every card of the hand, in the order it came.
    QList<MYO_Card> MyPlayerCards;
    MYO_CardGroups MyPlayerCardGroups;
    QString CurrentTurnId;
    QList<MYO_Card> SelectedCards;
    std::optional<MYO_CardVo> WildCard;
    std::optional<MYO_CardVo> CloseDeckCard;
    DrawCardData PlayerDrawCard;
    DiscardData PlayerDiscardCard;
    std::optional<MYO_GameResultResponseVo> ResultVo;
    bool MinRequirmentForValidDeclaration = false;
    bool ResultDeclared = false;
    bool UnderMaintenance = false;
    bool IsPlayerLeftVoluntarily = false;
    /// Whether this round's outcome has sounded and counted.
    games::RoundOutcome Outcome;

    MYO_TurnStatus TurnStatus() const { return turnStatus; }
    QString Variation() const { return SelectedTableTypeVo ? SelectedTableTypeVo->variation : ""; }
    bool IsReconnection() const;
    bool IsMyTurn() const;

    virtual void UpdateTurnStatus(MYO_TurnStatus status) = 0;
    virtual void ResetTable() = 0;
    virtual void NewGame() = 0;
    void SetMatchingTimeOut(const QString& timeout) { MatchingTimeOut = timeout; }
    void OnJoinedTable(const MYO_TableVo& table) { UpdateTable(table); }
    void UpdateTable(const MYO_TableVo& table);
    void UpdateStatus(const QString& status);
    /// Rebuilds the hand from the server's groups, a new group for each; a card that cannot be read is left out.
    void AssignMyPlayerCards(const QList<CardsGroupVo>& groups);
    virtual QString GetGameVariationName() const = 0;
    void AssignWildCard(const QString& text);
    bool IsWildCard(const MYO_CardVo& card) const;
    void AssignOpenDeckCards(const QStringList& texts);
    std::optional<MYO_CardVo> GetOpenDeckCard(bool remove);
    /// Top first.
    QList<MYO_CardVo> GetOpenDeckCards() const;
    void AddOpenDeckCard(const QString& text);
    void ShuffleCloseDeck(const QString& text);
    virtual void AddSelectedCard(const MYO_Card& card) = 0;
    /// That very record, not one that looks the same.
    virtual bool RemoveSelectedCard(const MYO_Card& card) = 0;
    void UpdateResultData(const MYO_GameResultResponseVo& result);
    virtual QString GetTableDetails() const = 0;

protected:
    MYO_TurnStatus turnStatus = MYO_TurnStatus::NONE;
    /// Bottom first.
    QList<MYO_CardVo> openDeck;
    /// What both resets forget.
    void ForgetRound();
};

} // namespace ostrel::rummy

#pragma once

#include "driver/EndToEnd.h"
#include "games/rummy/protocol/MYO_AssetConstants.h"

namespace ostrel::rummy {
class MYO_GameplayScreenView;
class MYO_IGameModel;
class MYO_PlayerCardCell;
} // namespace ostrel::rummy

namespace ostrel::test {

/// A test that plays Rummy. The table types and the control actions are listed in sandbox/games/rummy.
///
///     SetUpTables({{"seat", "PL1"}, {"players", 2}, {"pace", 0.2}});
class RummyPlayer : public EndToEnd {
public:
    /// A shoe for two seats in which PL1 declares validly by drawing the closed deck's 2,S,8 and putting 1,D,5 on
    /// the finish slot. Before it each seat draws `turnsBefore` cards that fit nothing, the two in turn.
    static QStringList WinningDeck(int turnsBefore = 0);
    /// What PL1 draws in its turns before the winning one, in the order of `WinningDeck(turns)`.
    static QStringList FillerDraws(int turns);
    /// The same shoe with the hands swapped: PL1 holds what a bot is dealt, and PL2 wins with `BotDeclares`.
    static QStringList BotWinsDeck();
    /// The bots' moves by which PL2 declares after its first draw.
    static Json BotDeclares();

    rummy::MYO_GameplayScreenView& Screen();
    const rummy::MYO_IGameModel& Model();
    /// The own hand as the screen shows it, group by group.
    QList<QStringList> HandOnScreen();
    /// The own hand as the sandbox holds it, group by group as last sent.
    QList<QStringList> HandOfSandbox();
    /// The true state of the player's table.
    Json Table();

protected:
    /// As the screens show it: "₹ 1,000.00".
    static QString Rupees(double amount);

    /// From the home screen, or from the start of the application if it does not run.
    void OpenLobby();
    /// The cell of that table type in the lobby, once it is shown.
    QQuickItem& TableCell(const QString& tableTypeId);
    void PressTable(const QString& tableTypeId);
    void SetUpTables(const Json& settings);
    /// Two seats, the player's PL1 and first to play, quick bots and short times; `changes` says what differs.
    void SetUpTwoSeats(const Json& changes = Json::Object());
    /// The top of every following shoe: the cut card, 13 a seat in seat order, the open card, then the closed deck.
    void StackDeck(const QStringList& cards);
    /// In the own turn: draws from the closed deck, or throws the hand's first card; tells whether it did.
    bool Act();
    /// The hand cell that shows the card.
    rummy::MYO_PlayerCardCell* HandCell(const QString& card);
    /// Selects exactly that card.
    void Select(const QString& card);
    /// Takes the hand's card where the next card leaves it in sight, and drops it on the item.
    void DragCard(const QString& card, QQuickItem* onto);
    /// Plays until the result shows.
    void PlayToTheResult();
    /// With `WinningDeck` on the table: waits for the own draw, then draws and declares, and waits for the answer.
    void DeclareTheWinningHand();
    /// With `WinningDeck(turns)` on the table: plays each turn before the winning one, drawing the closed deck and
    /// throwing what it gave, by drag and by button in turn, and then declares.
    void PlayTurnsAndDeclare(int turns);
    bool HasResult();
};

} // namespace ostrel::test

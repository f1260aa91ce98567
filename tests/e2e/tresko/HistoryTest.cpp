/*
 * Plays a two-round game to its end, then compares the lobby's wallet text and the game history
 * with what the sandbox holds. Expected values come from the sandbox's own messages: the rounds of
 * the last history response are keyed by round number, and each visible row of the popup is looked
 * up there. The steps depend on each other, since the finished game supplies the history entry and
 * the closing part presses that same entry again.
 */
#include "core/extensions/MVK_CurrencyExtensions.h"
#include "core/extensions/MVK_StringExtensions.h"
#include "driver/Finder.h"
#include "e2e/tresko/TreskoPlayer.h"
#include "games/tresko/history/TRO_RoundHistoryViews.h"
#include "platform/text/Format.h"

#include <QRegularExpression>

namespace ostrel::test {
namespace {

using namespace tresko;
using namespace TRO_PanelConstants;
using TreskoHistory = TreskoPlayer;

TEST_F(TreskoHistory, AFinishedGameLeavesItsStackInTheWalletAndItsRoundsInTheGameHistory)
{
    sandbox.SetWallet({{"main", 500}, {"win", 0}, {"bonus", 0}});
    SetUpTables({{"seat", 1}, {"rounds", 2}, {"pace", 0.3}});
    JoinTable("pvp-1");
    PlayToTheEnd();
    Press("homeButton");
    WaitForPanel(TRO_ScreenNames::LobbyScreen);
    Step(1);
    // The wallet shows what the server holds once the stack is back in it.
    const Json wallet = sandbox.Profile()["wallet"];
    const double balance = wallet["main"].AsText().toDouble() + wallet["win"].AsText().toDouble();
    // The main and win parts start at 500 together, so another total shows that the game's result
    // has reached the wallet.
    EXPECT_NE(balance, 500);
    EXPECT_TRUE(Shows(Rupees(balance)));

    Press("headerView/backButton");
    WaitForPanel("HomeScreen");
    OpenLink("osg://Account/GameHistory");
    WaitForPanel("GameHistoryPopup");
    Press("gamesListDropdown");
    Press("option1");
    WaitFor("TRO_GameHistoryCellView");
    Step(0.5);
    Screenshot("GameHistoryPopup-tresko");

    // The table's row opens its rounds as the server kept them: both players, the own as "You", the cards shown.
    Press("TRO_GameHistoryCellView");
    WaitForPanel(TRO_PopupNames::ROUND_HISTORY_POPUP);
    WaitFor("TRO_RoundHistoryCellView");
    Step(0.5);
    const QStringList names = Texts("TRO_RoundHistoryPlayerView/nameText");
    EXPECT_GE(names.size(), 2);
    EXPECT_TRUE(names.contains(Translated("RoundHistory_018")));
    EXPECT_TRUE(Shows("RoundHistory_010"));
    // Each row reads as the server's round: the stack, the result and the stake, the hand with its best three bordered.
    QMap<int, Json> rounds;
    // Read only after the round cells have appeared, so that last() has a response to return.
    const Json page = sandbox.Sent("GET /history/tresko/*").last().body;
    for (const Json& round : page["items"].Items())
        rounds.insert(round["roundNo"].AsInt(), round);
    int rowsCompared = 0;
    for (QQuickItem* item : Flatten(&Find(TRO_PopupNames::ROUND_HISTORY_POPUP))) {
        auto* cell = qobject_cast<TRO_RoundHistoryCellView*>(item);
        // Flatten also returns other kinds of items, for which the cast gives null.
        if (!cell || !cell->isVisible())
            continue;
        // Dropping all but the digits turns a label such as "Round 2" into 2; a label without
        // digits becomes 0.
        const int roundNo = cell->roundNumberText->PlainText().remove(QRegularExpression("\\D")).toInt();
        // The lookups below use operator[], which would insert an empty round for an unknown
        // number, so the test stops here instead.
        ASSERT_TRUE(rounds.contains(roundNo)) << cell->roundNumberText->PlainText().toStdString();
        const QList<Json>& players = rounds[roundNo]["userInfo"].Items();
        const QString tableCard = rounds[roundNo]["tableCard"].AsText();
        for (qsizetype index = 0; index < players.size() && index < cell->playerViews.size(); ++index) {
            const Json& player = players[index];
            const TRO_RoundHistoryPlayerView& row = *cell->playerViews[index];
            SCOPED_TRACE(Format("round {0}, {1}", roundNo, player["username"].AsText()).toStdString());
            ++rowsCompared;
            // The server's text goes through number and currency formatting, so that both sides
            // compare as displayed strings.
            const auto amount = [&](const char* key) { return ToCurrency(ToFloat(player[key].AsText())); };
            EXPECT_EQ(row.amountText->PlainText(), amount("playerAmount"));
            EXPECT_EQ(row.winLossAmountText->PlainText(), amount("winLossAmount"));
            EXPECT_EQ(row.betAmountText->PlainText(), amount("betAmount"));
            EXPECT_EQ(row.IsWinner(), player["outcome"].AsText() == "won");
            QStringList best;
            for (const Json& card : player["playerCardsInfo"]["cards"].Items())
                best.append(card.AsText());
            const QList<Json>& hand = player["handCards"].Items();
            // Stops the test before a longer hand could index past the row's card views.
            ASSERT_LE(hand.size(), row.playerCards.size());
            for (qsizetype slot = 0; slot < hand.size(); ++slot) {
                const TRO_CardView& card = *row.playerCards[slot];
                EXPECT_EQ(card.Card(), hand[slot].AsText());
                EXPECT_EQ(card.IsWinner(), best.contains(card.Card())) << card.Card().toStdString() << " bordered";
            }
            EXPECT_EQ(row.commonCard->Card(), tableCard);
            // The best three may include the common card, so its border is checked apart from the
            // hand's.
            EXPECT_EQ(row.commonCard->IsWinner(), best.contains(tableCard)) << "the common card bordered";
        }
    }
    // Without visible cells the loop would compare nothing and still pass; two rows are the least
    // that count.
    EXPECT_GE(rowsCompared, 2);
    Screenshot(TRO_PopupNames::ROUND_HISTORY_POPUP);
    Press(TRO_PopupNames::ROUND_HISTORY_POPUP + "/closeButton");
    WaitUntilGone(TRO_PopupNames::ROUND_HISTORY_POPUP);

    // A session that has run out meanwhile leads to the sign-in.
    sandbox.Intercept("GET /history/tresko/*", {.status = 401, .times = 1});
    Press("TRO_GameHistoryCellView");
    WaitFor("Confirmation_016");
    Press("Confirmation_014");
    WaitForPanel("LoginScreen");
}

} // namespace
} // namespace ostrel::test

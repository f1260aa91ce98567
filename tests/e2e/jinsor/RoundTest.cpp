/*
 * Plays whole rounds through the screen and follows the money: stake, cash-out or loss, balance
 * and game history. The first test keeps each round's crash point and the paid amount as it goes,
 * because the history at the end is compared with them. The second works the stake field by
 * typing, chips and a held button, and ends at the balance check, before a bet is sent.
 */
#include "e2e/jinsor/JinsorPlayer.h"

#include "games/jinsor/bets/JNS_AllBetsView.h"
#include "games/jinsor/footer/JNS_FooterView.h"
#include "games/jinsor/history/JNS_GameHistoryCellView.h"
#include "games/jinsor/protocol/JNS_SocketConstants.h"
#include "games/jinsor/round/JNS_GameplayScreenView.h"

namespace ostrel::test {
namespace {

using namespace jinsor;
using JinsorRound = JinsorPlayer;

TEST_F(JinsorRound, PaysACashOutAndLosesALeftBetAtTheCrash)
{
    // The rounds to be played need to fly past 1.2, where the cash-out is made.
    ScriptRounds({1.6, 1.6, 1.4});
    OpenGame();
    WaitForNextRound();
    Screenshot(JNS_PanelConstants::JNS_ScreenNames::GAMEPLAY_SCREEN);
    EXPECT_TRUE(IsShown("closeButton"));
    Bet(100);
    WaitUntil([&] { return Shows(Translated("JNS_Gameplay_013")); });
    // Kept for the history check below; once the next round begins, Round() no longer tells of
    // this one.
    const double cashedOutCrash = Round()["crashAt"].AsDouble();
    EXPECT_FALSE(IsShown("closeButton"));
    // The footer lets go of its stake once the bet is placed.
    EXPECT_EQ(Find<JNS_FooterView>("footerView").BetAmount, 0);
    WaitFor(Rupees(450));

    WaitForMultiplier(1.2);
    // The button offers stake times multiplier, so 100 at 1.20 reads 120.00. Both are read with no
    // step between them, or the multiplier would have moved on.
    EXPECT_THAT(Text("cashoutButton").toStdString(), testing::HasSubstr(Rupees(100 * ShownMultiplier()).toStdString()));
    Screenshot(JNS_PanelConstants::JNS_ScreenNames::GAMEPLAY_SCREEN + "-flight");
    auto& confetti = *Find<JNS_GameplayScreenView>(JNS_PanelConstants::JNS_ScreenNames::GAMEPLAY_SCREEN).confetti;
    // Checked before the press, so that the confetti seen later can be put down to the cash-out.
    EXPECT_FALSE(confetti.IsPlaying());
    Press("cashoutButton");
    const Json paid = sandbox.Sent("Jinsor cashoutRes").last().body;
    // The sandbox pays at the multiplier that the request named, the one the player saw.
    EXPECT_EQ(sandbox.Last("Jinsor cashoutReq").body["multiplier"].AsText().toDouble(),
              paid["multiplierValue"].AsDouble());
    WaitUntil([&] { return Shows(Translated("JNS_Gameplay_016")); });
    EXPECT_TRUE(Shows(Rupees(paid["amount"].AsDouble())));
    EXPECT_TRUE(confetti.IsPlaying());
    // The payment is added to the balance of 450 that stood after the stake.
    WaitFor(Rupees(450 + paid["amount"].AsDouble()));
    Screenshot(JNS_PanelConstants::JNS_ScreenNames::GAMEPLAY_SCREEN + "-cashedOut");
    // Also after the cash-out the round holds the player until the crash.
    EXPECT_FALSE(IsShown("closeButton"));

    WaitForPhase("crashed");
    Step(0.5);
    Screenshot(JNS_PanelConstants::JNS_ScreenNames::GAMEPLAY_SCREEN + "-crash");
    EXPECT_TRUE(IsShown("closeButton"));
    EXPECT_TRUE(IsShown("betButton"));

    // The next bet is left in, and lost.
    WaitForNextRound();
    // The chips add to an empty stake, 50 and then 10, which shows that nothing is left of the 100
    // from the round before.
    Press("+ 50");
    Press("+ 10");
    EXPECT_EQ(Text("amountInput"), "60");
    Press("betButton");
    WaitUntil([&] { return Shows(Translated("JNS_Gameplay_013")); });
    const double lostCrash = Round()["crashAt"].AsDouble();
    WaitForPhase("crashed");
    Step();
    // The confetti of the earlier win must not run on into a lost round.
    EXPECT_FALSE(confetti.IsPlaying());
    auto& mine = Find<JNS_AllBetsView>("allBetsView").myBetCellView;
    EXPECT_EQ(mine->highlightImage->property("tone").value<QColor>(), JNS_AllBetsCellView::CrashedTone);
    EXPECT_TRUE(mine->highlightImage->isVisible());

    Press("closeButton");
    WaitForPanel("HomeScreen");
    Press("profileButton");
    WaitForPanel("ProfilePopup");
    Press("gameHistoryButton");
    WaitForPanel("GameHistoryPopup");
    Press("gamesListDropdown");
    Press("option6");
    WaitFor("JNS_GameHistoryCellView");
    // The summary counts the round won and what its cash-out paid.
    EXPECT_EQ(Text("GameHistoryPopup/wonMatchesText"), "1");
    EXPECT_EQ(Text("GameHistoryPopup/moneyEarnedText"), Rupees(paid["amount"].AsDouble()));
    const QStringList stakes = Texts("JNS_GameHistoryCellView/betAmountText");
    // Newest first: the lost 60 stands above the paid 100, and the indices below follow that
    // order.
    EXPECT_THAT(stakes, testing::ElementsAre(Rupees(60), Rupees(100)));
    const auto crashed = [&](double crash) {
        // The space in front of the number keeps a crash of 1.6 from matching "11.6x".
        return testing::AllOf(testing::HasSubstr(Translated("GameHistory_522").toStdString()),
                              testing::HasSubstr(QString(" %1x").arg(crash).toStdString()));
    };
    const QStringList rounds = Texts("JNS_GameHistoryCellView/roundText");
    ASSERT_EQ(rounds.size(), 2);
    EXPECT_THAT(rounds[0].toStdString(), crashed(lostCrash));
    EXPECT_THAT(rounds[1].toStdString(), crashed(cashedOutCrash));
    EXPECT_THAT(Texts("JNS_GameHistoryCellView/cashoutText")[1].toStdString(),
                testing::HasSubstr(Rupees(paid["amount"].AsDouble()).toStdString()));
    // The paid amount is green and the lost one red.
    QStringList tones;
    // The text up to the first ">" is the opening colour tag without its end, so "<color=red>"
    // gives "<color=red".
    for (ListCell* cell : Find<RecyclingList>("GameHistoryPopup/listScroller").ActiveCells())
        tones.append(dynamic_cast<JNS_GameHistoryCellView*>(cell)->cashoutText->Text().section('>', 0, 0));
    EXPECT_THAT(tones, testing::ElementsAre("<color=red", "<color=green"));
    Screenshot("JNS_GameHistoryCell");
}

TEST_F(JinsorRound, SetsTheStakeByTypingChipsAndHoldingAndChecksTheBalance)
{
    // Main and win make 120 to stake from. The bonus would cover far more, which lets the last
    // check tell whether it was counted.
    sandbox.SetWallet({{"main", 100}, {"win", 20}, {"bonus", 500}});
    OpenGame();
    WaitForNextRound();
    auto& footer = Find<JNS_FooterView>("footerView");

    // A typed fraction is rounded to hundredths, and shown as it is staked.
    Type("amountInput", "10.456");
    // 10.456 becomes 10.46, and the chip makes it 20.46.
    Press("+ 10");
    EXPECT_EQ(Text("amountInput"), "20.46");
    EXPECT_DOUBLE_EQ(footer.BetAmount, 20.46);
    // Far above the highest stake: plus brings it to 10,000, and at that limit the chips are
    // disabled.
    Type("amountInput", "99999");
    Press("plusButton");
    EXPECT_EQ(Text("amountInput"), "10,000");
    EXPECT_FALSE(IsEnabled("+ 10"));

    // Held, minus steps down at once and then every tenth of a second.
    Type("amountInput", "130");
    auto& minus = Find<Button>("minusButton");
    const QPointF centre = minus.mapToScene(minus.boundingRect().center());
    // Press and release are sent by hand, as the button has to stay down while time passes.
    QMouseEvent press(QEvent::MouseButtonPress, minus.mapFromScene(centre), centre, Qt::LeftButton, Qt::LeftButton, {});
    QCoreApplication::sendEvent(&minus, &press);
    // Steps of 10 fall at 0, 0.1 and 0.2 seconds, three in all, so 130 goes down to 100.
    Step(0.25);
    QMouseEvent release(QEvent::MouseButtonRelease, minus.mapFromScene(centre), centre, Qt::LeftButton, {}, {});
    QCoreApplication::sendEvent(&minus, &release);
    // Time in which a repeat that outlived the release would take the stake below 100.
    Step(0.5);
    EXPECT_EQ(Text("amountInput"), "100");

    // The stake may not use the bonus.
    Press("+ 50");
    // The stake is now 150, more than the 120 of main and win, so the popup comes and no bet
    // leaves the client.
    Press("betButton");
    WaitForPanel(JNS_PanelConstants::JNS_PopupNames::LOW_BALANCE_POPUP);
    Screenshot(JNS_PanelConstants::JNS_PopupNames::LOW_BALANCE_POPUP);
    EXPECT_EQ(sandbox.Count("Jinsor bet"), 0);
}

} // namespace
} // namespace ostrel::test

/*
 * Checks the seats, the runs pad, the coin toss and a history row as views alone, with no mediator
 * or connection. The fixture lays out the first three in one QML scene, finds them by objectName
 * and fills both seats; the tests then call the views' methods directly. Much of what is checked
 * depends on time, so Wait moves each animation or countdown to a chosen point before the state is
 * read. Some tests also take a picture of the scene.
 */
#include "games/handcricket/history/HC_GameHistoryCellView.h"
#include "games/handcricket/play/HC_RunsPadView.h"
#include "games/handcricket/seats/HC_PlayerView.h"
#include "games/handcricket/toss/HC_TossEventView.h"
#include "platform/json/Json.h"
#include "platform/routines/Clock.h"
#include "platform/scene/Stage.h"
#include "platform/scene/Templates.h"

#include "support/Printers.h"
#include "support/ViewFixture.h"

#include "ui/theme/Theme.h"

#include <QDir>
#include <QtTest/QTest>
#include <gmock/gmock.h>

namespace ostrel::handcricket {
namespace {

using testing::ElementsAre;

/// The two seats, the runs and the toss, as the table screen lays them out, drawn offscreen.
class HcTableView : public test::ViewFixture {
protected:
    HcTableView()
        : ViewFixture("import QtQuick; import Ostrel.Ui; import Ostrel.HandCricket")
    {
        table = Show(R"(
            Item {
                anchors.fill: parent
                Rectangle { anchors.fill: parent; gradient: Gradient { GradientStop { position: 0; color: "#140B34" } GradientStop { position: 1; color: "#2A1566" } } }
                Rectangle { x: 90; y: 380; width: 900; height: 700; radius: 450; color: "#2E8B3A"; opacity: 0.55 }
                HC_PlayerSeat { objectName: "mine"; x: 24; y: 420; width: 504 }
                HC_PlayerSeat { objectName: "theirs"; x: 552; y: 420; width: 504; mirrored: true }
                HC_RunsPad { objectName: "pad"; anchors.horizontalCenter: parent.horizontalCenter; y: 1300 }
                HC_Toss { objectName: "toss"; y: 380 }
            })");
        // The lookup goes by the objectName values in the QML text above, so the two must be
        // changed together.
        mine = Find<HC_PlayerView>("mine");
        theirs = Find<HC_PlayerView>("theirs");
        pad = Find<HC_RunsPadView>("pad");
        toss = Find<HC_TossEventView>("toss");
        const QStringList names{"Asha", "Ravi Kumar"};
        // Seat 0 becomes PL1, the batsman with avatar 3, and seat 1 becomes PL2, the bowler with
        // avatar 4.
        for (int i = 0; i < 2; ++i) {
            HC_PlayerVo player;
            player.playerId = "PL" + QString::number(i + 1);
            player.playerInfo.name = names[i];
            player.playerInfo.avatar = i + 3;
            HC_PlayerView* seat = i == 0 ? mine : theirs;
            seat->SetPlayer(player);
            seat->ShowPlayerOnTable(true);
            seat->SetPlayerRole(i == 0 ? "batsman" : "bowler");
            seat->ResetPlayer(i);
        }
    }

    ~HcTableView() override
    {
        // Comes before the delete, while the seats, pad and toss inside the table still exist.
        EndLifetime();
        delete table;
    }

    // The states in button order, so entry 0 stands for 1 run and entry 5 for 6 runs.
    QList<bool> Interactable()
    {
        QList<bool> states;
        for (const Ref<Button>& button : std::as_const(pad->numberButtons))
            states.append(button->IsInteractable());
        return states;
    }

    QQuickItem* table = nullptr;
    HC_PlayerView* mine = nullptr;
    HC_PlayerView* theirs = nullptr;
    HC_RunsPadView* pad = nullptr;
    HC_TossEventView* toss = nullptr;
};

TEST_F(HcTableView, GreysUsedUpRunsAndTakesOnePickBeforeTheTimeRunsOut)
{
    QList<int> picks;
    Listen(pad->RunsButtonClickEvent, [&](int runs) { picks.append(runs); });
    pad->StartTurn(8.3);
    // Seven limits for six buttons: the surplus one is ignored. "0" and "-1" both lock their
    // button, here those for 2 and 5, and a positive limit leaves it open.
    pad->SetLimits({"2", "0", "1", "2", "-1", "2", "2"});
    EXPECT_THAT(Interactable(), ElementsAre(true, false, true, true, false, true));
    // The 8.3 seconds left are shown as a whole number.
    EXPECT_EQ(pad->turnTimerText->Text(), "8");
    Wait(0.2);
    EXPECT_DOUBLE_EQ(pad->numberButtonImages[1]->opacity(), 0.5);

    QTest::mouseClick(&stage.Window(), Qt::LeftButton, {},
                      pad->numberButtons[2]->mapToScene(pad->numberButtons[2]->boundingRect().center()).toPoint());
    // The third button reports 3, the runs themselves and not its index. The pick then locks the
    // whole pad, so a second one cannot follow in the same turn, while the chosen button stays
    // marked.
    EXPECT_THAT(picks, ElementsAre(3));
    EXPECT_THAT(Interactable(), ElementsAre(false, false, false, false, false, false));
    EXPECT_TRUE(pad->numberButtonImages[2]->property("selected").toBool());

    pad->StartTurn(8);
    // Lets the full 8 seconds pass without a pick, after which the pad has locked itself.
    Wait(8);
    EXPECT_FALSE(pad->IsTiming());
    EXPECT_THAT(Interactable(), ElementsAre(false, false, false, false, false, false));
    // Less than half a second left is not enough to open the pad again.
    pad->StartTurn(0.4);
    EXPECT_THAT(Interactable(), ElementsAre(false, false, false, false, false, false)) << "its time is over already";
}

TEST_F(HcTableView, ShakesTheHandsAndThenShowsThePicksTheBallsAndTheScore)
{
    int confetti = 0;
    int outs = 0;
    for (HC_PlayerView* seat : {mine, theirs}) {
        Listen(seat->ShowConfetti, [&] { ++confetti; });
        Listen(seat->ShowOut, [&] { ++outs; });
    }
    const QStringList balls{"1", "-1", "6"};
    // The batsman's six without an out. Its balls add up to the score: 1 and 6 make 7 runs, and
    // "-1" is the one wicket, hence "7-1".
    mine->SetTurnResult({"PL1", 6, "batsman", "7", "1", balls}, 0, 1, false);
    theirs->SetTurnResult({"PL2", 2, "bowler", "0", "0", balls}, 1, 1, false);
    // After 0.3 seconds the hand still shows 0, and after 0.5 it shows the pick, so the reveal
    // falls between the two checks.
    Wait(0.3);
    EXPECT_EQ(mine->handImage->property("runs").toInt(), 0) << "still shaking";
    Wait(0.2);
    EXPECT_EQ(mine->handImage->property("runs").toInt(), 6);
    // One burst for two results: the batsman's six gives it, and the bowler's 2 does not.
    EXPECT_EQ(confetti, 1);
    EXPECT_EQ(mine->scoreText->Text(), "7-1");
    QStringList shown;
    for (const Ref<Label>& ball : std::as_const(mine->oversText))
        shown.append(ball->Text());
    // A wicket, sent as "-1", is written "W", and the places of balls not yet bowled are empty.
    EXPECT_THAT(shown, ElementsAre("1", "W", "6", "", "", ""));

    theirs->SetPlayerRole("batsman");
    // Again a six by a batsman, but with the last argument true for out, so it must raise ShowOut
    // and leave the confetti count alone.
    theirs->SetTurnResult({"PL2", 6, "batsman", "7", "2", {"1", "-1", "6", "-1"}}, 1, 4, true);
    // Jumps to the end of the seat's animations instead of waiting for them.
    theirs->CompleteAllTweens(true);
    EXPECT_EQ(outs, 1);
    EXPECT_EQ(confetti, 1) << "a six that is out is no six";
    pad->StartTurn(6.2);
    pad->SetLimits({"2", "1", "0", "2", "1", "2"});
    Wait(1);
    Picture("HC_Table");
}

TEST_F(HcTableView, TossesTheCoinOntoThePlayersPartAndThenGetsOutOfTheWay)
{
    int done = 0;
    Listen(toss->OnTossDone, [&] { ++done; });
    // The role has to be known before the coin lands, because that is when the view picks the bat
    // or the ball.
    toss->SetTossResult(HC_PlayerRole::Bowler);
    toss->setVisible(true);
    Wait(0.5);
    Picture("HC_Toss.spinning");
    // 1.7 seconds in total. The flight takes 8 flips of 0.18 seconds, 1.44 in all, so the coin has
    // landed, and it stays for another 1.25.
    Wait(1.2);
    EXPECT_TRUE(toss->ballSprite->isVisible());
    EXPECT_FALSE(toss->batSprite->isVisible());
    Picture("HC_Toss");
    EXPECT_EQ(done, 0);
    // 3.0 seconds in total, past the end at 1.44 + 1.25 = 2.69, so the toss has hidden itself and
    // reported once.
    Wait(1.3);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(toss->isVisible());
}

TEST_F(HcTableView, WritesAHistoryRowAsPlainTextAndShowsOnlyItsNewItem)
{
    auto* row = stage.Instantiate<HC_GameHistoryCellView>(QString("HC_GameHistoryCell"), table);
    row->Initialize(Json::Parse(R"({"tableId": "<b>T9</b>", "joinFee": "10", "winLoseAmount": "18", "outcome": "won",
                                    "createdAt": "2026-12-28T10:00:00Z"})"));
    // The tags stay visible as characters, so text from the server is not read as markup.
    EXPECT_EQ(row->tableIdText->PlainText(), "<b>T9</b>");
    EXPECT_EQ(row->winAmountText->Color(), QColor(0, 255, 0));
    // The same row is filled again, as a list does when it reuses its rows. joinFee and createdAt
    // are absent this time, and the colour must turn from green to red.
    row->Initialize(Json::Parse(R"({"tableId": "T10", "winLoseAmount": "5", "outcome": "Won"})"));
    EXPECT_EQ(row->tableIdText->PlainText(), "T10");
    EXPECT_EQ(row->winAmountText->Color(), QColor(255, 0, 0)) << "only exactly \"won\" is a win";
}

} // namespace
} // namespace ostrel::handcricket

#include "core/build/MVK_Constants.h"
#include "core/model/MVK_IAppModel.h"
#include "core/requests/MVK_DialogVo.h"
#include "core/requests/MVK_PanelSignals.h"
#include "core/services/MVK_IAudioService.h"
#include "core/services/MVK_ILocalizationService.h"
#include "core/signals/MVK_AppSignals.h"
#include "games/common/tables/tests/SeatedFakes.h"
#include "games/tresko/buyin/TRO_BuyInPopupView.h"
#include "games/tresko/cards/TRO_CardView.h"
#include "games/tresko/match/TRO_GameSignals.h"
#include "games/tresko/match/model/TRO_IGameModel.h"
#include "games/tresko/ranking/TRO_HandRankingCellView.h"
#include "games/tresko/ranking/TRO_HandRankingPopupView.h"
#include "platform/injection/Context.h"
#include "platform/injection/Injector.h"
#include "platform/json/Json.h"
#include "platform/routines/Clock.h"
#include "platform/scene/ContextView.h"
#include "platform/text/Format.h"
#include "support/SilentServices.h"
#include "support/ViewFixture.h"
#include "ui/text/Texts.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QtQml/qqml.h>
#include <gmock/gmock.h>

namespace ostrel::tresko {
namespace {

using testing::HasSubstr;

/// A scene whose context gives the popup its mediator, as the game's binder does.
class PopupsRoot : public ContextView {
    Q_OBJECT

    struct PopupsContext : Context {
        using Context::Context;
        void SetUpBindings() override
        {
            mediationBinder.Bind<TRO_BuyInPopupView, TRO_BuyInPopupMediator>();
            mediationBinder.Bind<TRO_HandRankingPopupView, TRO_HandRankingPopupMediator>();
        }
    };
    std::unique_ptr<Context> CreateContext(std::shared_ptr<Injector> parent) override
    {
        return std::make_unique<PopupsContext>(parent);
    }
};

/// The popups over a scene that gives them their mediators, with what they are injected.
class TreskoPopups : public test::ViewFixture {
protected:
    TreskoPopups()
        : ViewFixture("import QtQuick; import Ostrel.Ui; import Ostrel.Tresko")
    {
        // Everything is shared before the main scene loads, so that the context and the mediators
        // made in it find their dependencies already there.
        const std::shared_ptr<Injector>& injector = stage.GetInjector();
        injector->Share<MVK_AppSignals>(appSignals);
        injector->Share<MVK_IAppModel>(app);
        injector->Share<MVK_PanelSignals>(panelSignals);
        injector->Share<MVK_ISocketService>(sockets);
        injector->Share<TRO_GameSignals>(gameSignals);
        injector->Share<TRO_IGameModel>(model);
        injector->Share<MVK_IAudioService>(std::make_shared<test::SilentAudio>());
        // Keys are looked up in the texts of the stage's own QML engine, held by reference. That
        // is why the rebuy test can compare the heading with what Texts::Of returns for the same
        // key.
        injector->Share<MVK_ILocalizationService>(std::make_shared<test::SilentTexts>(
            [&texts = Texts::Of(stage.GetTemplates().Engine())](const QString& key) { return texts.Get(key); }));
        // The type has to be registered before the scene loads, or the QML engine cannot resolve
        // PopupsRoot in the MainScene template.
        qmlRegisterType<PopupsRoot>("TreskoTests", 1, 0, "PopupsRoot");
        stage.GetTemplates().Add("MainScene", "import TreskoTests\nPopupsRoot {}");
        stage.LoadMainScene("Main");
        sockets->connection.id = MVK_GameIDs::TRESKO;
        // Closing is only counted here and the popup stays in the scene, so a test can still read
        // its buttons after it has asked to close.
        Listen(panelSignals.ClosePanel, [this](MVK_IPanelView*) { ++closed; });
        Listen(panelSignals.OpenPanel, [this](const std::shared_ptr<MVK_IPanelVo>& panel) { opened.append(panel); });
        // Open's wallet and stack are weighed against these limits: 100 is the slider's least, and
        // 1000 less the stack caps its most.
        model->SelectedTable.tableTypeId = "T2";
        model->SelectedTable.initialBetAmount = "5";
        model->SelectedTable.minJoinAmount = "100";
        model->SelectedTable.potLimit = "1000";
        model->SelectedTable.gameType = "classic";
    }

    /// The popup as the panels' layer lays it out, once it has started.
    TRO_BuyInPopupView* Open(const QString& wallet, const QString& stack, const QString& timeout = {})
    {
        // The request goes into the model before the popup is made, because the popup takes its
        // range, heading and countdown from it. An empty timeout means a first buy-in, a given
        // time means a rebuy.
        model->BuyInRequestVo.playerId = "PL1";
        model->BuyInRequestVo.walletBalance = wallet;
        model->BuyInRequestVo.currentAmount = stack;
        model->BuyInRequestVo.timeout = timeout;
        auto* popup = stage.Instantiate<TRO_BuyInPopupView>(QString("QX_BuyInPopup_Bundle"), stage.Canvas());
        popup->setSize(stage.Canvas()->size());
        // This short wait is also enough for a rebuy already past its time to close, so that close
        // is counted before Open returns.
        Wait(0.1);
        return popup;
    }

    /// The rows in sight, top first, with their cards; "?" marks one face down or bordered.
    static QList<std::pair<QStringList, QStringList>> Rows(TRO_HandRankingPopupView* popup)
    {
        QList<std::pair<QStringList, QStringList>> rows;
        for (ListCell* row : popup->ListScroller->ActiveCells()) {
            auto* cell = dynamic_cast<TRO_HandRankingCellView*>(row);
            std::pair<QStringList, QStringList> cards;
            // A card that is face down or bordered reads "AS?" and not "AS", so comparing a row
            // with plain card names checks how the cards look as well as which they are.
            for (const auto& card : cell->highestCards)
                cards.first.append(card->Card() + (card->IsCardVisible() && !card->IsWinner() ? "" : "?"));
            for (const auto& card : cell->lowestCards)
                cards.second.append(card->Card() + (card->IsCardVisible() && !card->IsWinner() ? "" : "?"));
            rows.append(cards);
        }
        return rows;
    }

    QString Text(const char* name) { return Find<Label>(name)->PlainText(); }
    // What the fake socket was given to send, oldest first, as pairs of event name and JSON text.
    QList<std::pair<QString, QString>>& Sent() { return sockets->connection.sent; }

    std::shared_ptr<test::SilentAppModel> app = std::make_shared<test::SilentAppModel>();
    MVK_AppSignals appSignals;
    MVK_PanelSignals panelSignals;
    std::shared_ptr<games::FakeSocketService> sockets = std::make_shared<games::FakeSocketService>();
    std::shared_ptr<TRO_GameSignals> gameSignals = std::make_shared<TRO_GameSignals>();
    std::shared_ptr<TRO_IGameModel> model = std::make_shared<TRO_GameModel>();
    int closed = 0;
    QList<std::shared_ptr<MVK_IPanelVo>> opened;
};

TEST_F(TreskoPopups, BuyInTheRangeRunsFromTheTablesLeastToWhatTheWalletAndPotLimitLeaveAndTheAmountIsSentOnce)
{
    // The most is the smaller of the whole-rupee wallet and the pot limit less the stack: 1234
    // against 1000 - 200, which gives 800.
    auto* popup = Open("1234.99", "200");
    Picture("QX_BuyInPopup");
    // The cut wallet is written back to the model: 1234.99 becomes 1234 and is not rounded up to
    // 1235.
    EXPECT_EQ(model->BuyInRequestVo.walletBalance, "1234") << "the wallet counts in whole rupees";
    EXPECT_THAT(Text("wallet").toStdString(), HasSubstr("1,234.00")) << "money is written one way";
    EXPECT_THAT(Text("least").toStdString(), HasSubstr("100"));
    EXPECT_THAT(Text("most").toStdString(), HasSubstr("800"));
    EXPECT_EQ(popup->BuyInAmount(), "100") << "the slider starts at the least";
    EXPECT_TRUE(popup->buyButton->IsInteractable()) << "a first buy-in has no countdown";

    popup->cashSlider->SetValue(450);
    EXPECT_EQ(popup->BuyInAmount(), "450");
    Click(popup->buyButton);
    // The second click must add neither a message nor a second close, as the counts below show.
    Click(popup->buyButton);
    ASSERT_EQ(Sent().size(), 1) << "a double tap sends one answer";
    EXPECT_EQ(Sent()[0].first, "buyInRes");
    const QJsonObject answer = QJsonDocument::fromJson(Sent()[0].second.toUtf8()).object();
    EXPECT_EQ(answer["amount"].toString(), "450");
    EXPECT_EQ(answer["tableType"]["tableTypeId"].toString(), "T2");
    EXPECT_TRUE(model->IsBuyInResponseSent);
    EXPECT_EQ(closed, 1);
}

TEST_F(TreskoPopups, BuyInAtTheTopOfAFractionalWalletTheWholeWalletIsSentAndAMostBelowTheLeastBuysNothingEvenAfterNo)
{
    // With no stack the pot limit leaves 1000, so the wallet decides: 350.5 counts as 350, and a
    // slider value of 5000 is held to that.
    auto* popup = Open("350.5", "0");
    popup->cashSlider->SetValue(5000);
    EXPECT_EQ(popup->cashSlider->Value(), 350);
    EXPECT_EQ(popup->BuyInAmount(), "350");
    popup->cashSlider->SetValue(120.5);
    EXPECT_EQ(popup->BuyInAmount(), "121") << "below the wallet the amount goes as the slider steps it";
    // Both popups have a label named "most"; with the first one gone, Text can only find the
    // second one's.
    stage.Destroy(popup);

    // 99.9 counts as 99, which is below the table's least of 100, so the range is empty and buying
    // is off from the start.
    auto* poor = Open("99.9", "0");
    EXPECT_THAT(Text("most").toStdString(), HasSubstr("99"));
    EXPECT_FALSE(poor->buyButton->IsInteractable());
    Click(poor->closeButton);
    ASSERT_EQ(opened.size(), 1);
    // Answering no normally gives the buttons back. Here only the close button may return, because
    // the wallet is still too short.
    std::dynamic_pointer_cast<MVK_ConfirmationPopupVo>(opened[0])->OnNoButtonClicked();
    EXPECT_TRUE(poor->closeButton->IsInteractable());
    EXPECT_FALSE(poor->buyButton->IsInteractable()) << "staying on does not let a short wallet buy";
    EXPECT_FALSE(poor->cashSlider->IsInteractable());
    Click(poor->buyButton);
    EXPECT_TRUE(Sent().isEmpty());
}

TEST_F(TreskoPopups, BuyInARebuyCountsDownOnItsButtonAndClosesUnansweredWhenTheTimeRunsOut)
{
    // About 7.1 seconds are left when Open returns, shown rounded up as 8. Three seconds later
    // about 4.1 are left and show as 5, and after 7.6 seconds in all the time has run out.
    const QString in7s = ToIsoTime(Clock::Get().UtcNow().addMSecs(7200));
    auto* popup = Open("500", "40", in7s);
    EXPECT_EQ(popup->headingText->PlainText(), Texts::Of(stage.GetTemplates().Engine()).Get("TRO_BuyIn_008"));
    EXPECT_THAT(popup->buyButtonText->PlainText().toStdString(), HasSubstr("8"));
    Picture("QX_BuyInPopup.rebuy");
    Wait(3);
    EXPECT_THAT(popup->buyButtonText->PlainText().toStdString(), HasSubstr("5"));
    Wait(4.5);
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(Sent().isEmpty());
    EXPECT_FALSE(popup->buyButton->IsInteractable());

    // The first popup's close is still in the count, so the late one brings it to 2.
    auto* late = Open("500", "40", ToIsoTime(Clock::Get().UtcNow().addSecs(-1)));
    EXPECT_EQ(closed, 2) << "a rebuy already past its time closes at once";
    EXPECT_FALSE(late->buyButton->IsInteractable());
}

TEST_F(TreskoPopups, BuyInCloseAsksFirstNoGivesTheButtonsBackAndYesLeavesAsTheAskSays)
{
    int leaves = 0;
    Listen(gameSignals->LeaveTable, [&] { ++leaves; });
    auto* popup = Open("500", "0");
    // The close button does not close at once: it asks for a confirmation through OpenPanel and
    // locks the buttons until that is answered.
    Click(popup->closeButton);
    ASSERT_EQ(opened.size(), 1);
    auto dialog = std::dynamic_pointer_cast<MVK_ConfirmationPopupVo>(opened[0]);
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->Message, "Confirmation_058");
    EXPECT_FALSE(popup->buyButton->IsInteractable());
    dialog->OnNoButtonClicked();
    EXPECT_TRUE(popup->buyButton->IsInteractable());
    EXPECT_TRUE(popup->closeButton->IsInteractable());

    // The test calls the dialog's callbacks itself, so the same dialog can be answered again, this
    // time with yes.
    dialog->OnYesButtonClicked();
    EXPECT_EQ(closed, 1) << "a first buy-in has no table to leave: the lobby opens";
    ASSERT_EQ(opened.size(), 2);
    EXPECT_EQ(opened[1]->Name, "QX_LobbyScreen_Bundle");
    EXPECT_EQ(leaves, 0);

    // The timeout alone makes this a rebuy. By now opened holds the first dialog and the lobby, so
    // the new dialog is the last entry.
    auto* rebuy = Open("500", "0", ToIsoTime(Clock::Get().UtcNow().addSecs(9)));
    Click(rebuy->closeButton);
    std::dynamic_pointer_cast<MVK_ConfirmationPopupVo>(opened.last())->OnYesButtonClicked();
    EXPECT_EQ(leaves, 1) << "a rebuy leaves the table";
    EXPECT_TRUE(Sent().isEmpty());
}

TEST_F(TreskoPopups, HandRankingListsTheRanksBestFirstWithTheirHandsFaceUpAndClosesByItsButton)
{
    auto* popup = stage.Instantiate<TRO_HandRankingPopupView>(QString("QX_HandRankingPopup_Bundle"), stage.Canvas());
    popup->setSize(stage.Canvas()->size());
    Wait(0.5);
    Wait(0.5);
    Picture("QX_HandRankingPopup");
    const auto rows = Rows(popup);
    // This has to stop the test on failure, since the next lines index the first two rows.
    ASSERT_GE(rows.size(), 2) << "the list shows its first rows";
    EXPECT_EQ(rows[0], std::pair(QStringList({"AS", "AD", "AH"}), QStringList({"2S", "2D", "2H"})));
    EXPECT_EQ(rows[1], std::pair(QStringList({"AS", "KS", "QS"}), QStringList({"2S", "3S", "4S"})));
    EXPECT_FALSE(popup->Loading()->isVisible());
    EXPECT_FALSE(popup->NoData()->isVisible());
    // Index 5 is the last of the six ranks, so after the jump it must be the bottom row in sight,
    // whichever rows are above it.
    popup->ListScroller->JumpToDataIndex(5);
    Wait(0.5);
    Wait(0.5);
    EXPECT_EQ(Rows(popup).last(), std::pair(QStringList({"AD", "KH", "JC"}), QStringList({"2C", "3H", "5D"})))
        << "a recycled row shows its own rank, face up and unbordered";

    Click(popup->closeButton);
    EXPECT_EQ(closed, 1);
}

} // namespace
} // namespace ostrel::tresko

#include "PopupsTest.moc"

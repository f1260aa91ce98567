/*
 * Runs the round history popup against a mediator that records the page addresses it would send,
 * while the tests hand the answers back as JSON. Opening the popup is what brings the mediator
 * into being, and from then on the tests reach it through a static pointer. An answer runs through
 * the gathered page into the row heights and the row views, so paging, loading and the empty look
 * are checked together. The request log is static too, so the fixture empties it for each test.
 */
#include "core/backend/MVK_BackendResponseVo.h"
#include "core/extensions/MVK_CurrencyExtensions.h"
#include "core/model/MVK_IAppModel.h"
#include "core/signals/MVK_AppSignals.h"
#include "games/common/history/RoundHistoryViews.h"
#include "platform/injection/Injector.h"
#include "platform/text/Markup.h"

#include "support/BoundContext.h"
#include "support/SilentServices.h"
#include "support/ViewFixture.h"

#include <QQmlEngine>

namespace ostrel::games {
namespace {

using testing::ElementsAre;

struct Player {
    QString username;
    void Fields(JsonFields& f) { f("username", username); }
};

struct Round {
    QString roundId;
    // Optional, so that a null in the JSON array can be read as an entry. The gathered page no
    // longer holds such entries: three with one null count as two players.
    QList<std::optional<Player>> userInfo;
    void Fields(JsonFields& f) { f("roundId", roundId)("userInfo", userInfo); }
};

using Page = RoundHistoryPage<Round>;

struct TestPopupVo : RoundHistoryPopupVo {
    TestPopupVo()
        : RoundHistoryPopupVo("TestRoundHistoryPopup")
    {
    }
    // The heading is markup, so the id is escaped; the test reads it back as plain text.
    QString Heading() const override { return Markup::Escape(TableID); }
};

// Adds no behaviour. It gives the anonymous base a concrete type that can be registered under a
// name for the template.
class TestRoundHistoryPopup : public RoundHistoryPopupView {
    Q_OBJECT

public:
    using RoundHistoryPopupView::RoundHistoryPopupView;
};

/// A round shows how many players it has, and who the player is.
class TestRoundRow : public RoundHistoryCellView {
    Q_OBJECT

public:
    using RoundHistoryCellView::RoundHistoryCellView;

    void Initialize(const Round& round, const QString& myUsername)
    {
        // A round of more than `MaxPlayers` counts as none here, in step with `RoundRowHeight`,
        // which leaves such a round only its header.
        shown = FitsRows(round.userInfo.size(), "TestRoundRow") ? int(round.userInfo.size()) : 0;
        me = myUsername;
    }

    int shown = 0;
    QString me;
};

/// Asks for pages the way a game does, and keeps the requests.
class TestRoundsMediator : public RoundHistoryPopupMediator<Page, TestRoundRow> {
public:
    // Static, because the binder creates the mediator and the test never holds it at that point.
    // The list outlives a test, and `last` is of use only after `Open`.
    inline static QStringList requests;
    inline static TestRoundsMediator* last = nullptr;

    void Answer(const QString& json)
    {
        MVK_BackendResponseVo response;
        // Takes the same way in as a game's answer, so unreadable text reaches the mediator's own
        // handling as well.
        SetData(response.SetData(json));
    }
    const Page& Rounds() const { return roundHistoryResponseVo; }

protected:
    void OnRegister() override
    {
        last = this;
        RoundHistoryPopupMediator::OnRegister();
    }
    double PlayerHeight() const override { return 490; }
    void DispatchRoundHistoryRequest(const RoundHistoryRequestVo& request, const QString& tableId) override
    {
        // The id is percent-encoded on its way into the address, so the slash in "T 1/2" doesn't
        // split the path: it becomes T%201%2F2.
        requests.append(RoundHistoryAddress("/history/test/{0}?skip={1}&limit={2}", tableId, request.metaVo));
    }
};

class SignedIn : public test::SilentAppModel {
public:
    // The mediator passes this name to every row, which is how a row can tell the player's own
    // entry.
    SignedIn() { Profile.username = "asha"; }
};

class RoundHistoryTest : public test::ViewFixture {
protected:
    RoundHistoryTest()
        : ViewFixture("import QtQuick; import Ostrel.Ui; import Ostrel.Games")
    {
        // The types must be registered before `Open` instantiates the template, which imports them
        // from KitTest.
        qmlRegisterType<TestRoundHistoryPopup>("KitTest", 1, 0, "TestRoundHistoryPopup");
        qmlRegisterType<TestRoundRow>("KitTest", 1, 0, "TestRoundRow");
        Injector& injector = *stage.GetInjector();
        injector.Share<MVK_IAppModel>(app);
        injector.Share<MVK_ILocalizationService>(texts);
        injector.Share<MVK_IAudioService>(audio);
        injector.BindSingleton<MVK_AppSignals>().CrossContext();
        // Requests left by an earlier test would break the exact comparison of the first request
        // and the counts after it.
        TestRoundsMediator::requests.clear();
    }

    // Called in this destructor because the members declared below are still there; they are
    // destroyed before the base destructor runs.
    ~RoundHistoryTest() override { EndLifetime(); }

    TestRoundHistoryPopup* Open(const QString& tableId)
    {
        // The binding belongs to the context, so the context has to stand before the popup is
        // instantiated under it.
        auto* context = new test::BoundContextView(stage.Canvas(), [](MediationBinder& mediation) {
            mediation.Bind<TestRoundHistoryPopup, TestRoundsMediator>();
        });
        stage.Adopt(context);
        context->setSize(stage.Size());
        // The header height of 120 replaces the default of 150 and equals the height of the row's
        // own header, so the expected row sizes count with 120.
        stage.GetTemplates().Add("Rounds", R"(
            import QtQuick
            import Ostrel.Ui
            import Ostrel.Games
            import KitTest
            TestRoundHistoryPopup {
                anchors.fill: parent
                contentRect: frame.panel
                closeButton: frame.closeButton
                listScroller: frame.list
                tableIdText: frame.tableIdText
                dateAndTimeText: frame.dateAndTimeText
                startAmountText: frame.startAmountText
                endAmountText: frame.endAmountText
                roundHeaderHeight: 120
                RoundHistoryFrame {
                    id: frame
                    rowTemplate: TestRoundRow {
                        textsRect: header
                        Label { id: header; height: 120; width: parent.width; text: "Round" }
                    }
                }
            })");
        auto request = std::make_shared<TestPopupVo>();
        request->TableID = tableId;
        request->StartAmount = "100";
        request->EndAmount = "82.5";
        // The request is set on the root inside `Instantiate`, so the popup holds it before the
        // wait below lets the first frames run.
        auto* popup = stage.Instantiate<TestRoundHistoryPopup>(QString("Rounds"), context, [&](QQuickItem& root) {
            static_cast<TestRoundHistoryPopup&>(root).panelVo = request;
        });
        Wait(0.02);
        return popup;
    }

    /// A page of `count` rounds from `skip`, of a table of `total`, each of two players.
    static QString RoundsPage(int skip, int count, int total)
    {
        QStringList rounds;
        // Ids follow the position in the whole table: a skip of 5 and a count of 5 give R5 to R9.
        for (int i = skip; i < skip + count; ++i)
            rounds.append(
                QString(R"({"roundId": "R%1", "userInfo": [{"username": "asha"}, null, {"username": "ravi"}]})")
                    .arg(i));
        // The rounds are filled in first, so they must not contain a percent sign followed by a
        // digit, which the next `arg` would take for a place marker.
        return QString(R"({"items": [%1], "meta": {"totalCount": %2, "skip": %3, "limit": %4}})")
            .arg(rounds.join(','))
            .arg(total)
            .arg(skip)
            .arg(count);
    }

    std::shared_ptr<SignedIn> app = std::make_shared<SignedIn>();
    std::shared_ptr<test::SilentTexts> texts = std::make_shared<test::SilentTexts>();
    std::shared_ptr<test::SilentAudio> audio = std::make_shared<test::SilentAudio>();
};

// Twelve rounds come as 5, 5 and 2. Each further page is asked for once, when the list is scrolled
// to its end, and none after the twelfth round.
TEST_F(RoundHistoryTest, PagesFiveRoundsAtATimeAsTheListReachesItsEnd)
{
    auto* popup = Open("T 1/2");
    EXPECT_EQ(popup->tableIdText->PlainText(), "T 1/2");
    EXPECT_EQ(popup->startAmountText->Text(), ToCurrency(100.0f));
    // The first page is asked for by opening alone, without any scrolling.
    ASSERT_THAT(TestRoundsMediator::requests, ElementsAre("/history/test/T%201%2F2?skip=0&limit=5"));
    EXPECT_TRUE(popup->Loading()->isVisible());
    Picture("RoundHistoryPopup_Loading");

    auto* rounds = TestRoundsMediator::last;
    rounds->Answer(RoundsPage(0, 5, 12));
    Wait(0.02);
    EXPECT_FALSE(popup->Loading()->isVisible());
    EXPECT_EQ(rounds->Rounds().items.size(), 5);
    EXPECT_EQ(rounds->Rounds().items[0].userInfo.size(), 2) << "the missing player is dropped";
    // Two players of 490 and the header of 120 make 1100. The dropped entry adds no height.
    EXPECT_DOUBLE_EQ(rounds->GetCellViewSize(0), 2 * 490 + 120);
    const auto* row = dynamic_cast<TestRoundRow*>(popup->ListScroller->ActiveCells().value(0));
    ASSERT_TRUE(row);
    EXPECT_EQ(row->me, "asha");

    // The last limit is what remains of the total, 12 - 10 = 2, and not the full page of 5.
    for (const auto& [skip, count] : {std::pair{5, 5}, {10, 2}}) {
        popup->ListScroller->SetNormalizedScrollPosition(1);
        Wait(0.02);
        // A skip of 5 expects the second request and a skip of 10 the third, so the count shows
        // that one scroll to the end sent exactly one.
        ASSERT_EQ(TestRoundsMediator::requests.size(), skip / 5 + 1);
        EXPECT_EQ(TestRoundsMediator::requests.last(),
                  "/history/test/T%201%2F2?skip=" + QString::number(skip) + "&limit=" + QString::number(count));
        // Scrolling again while the page is under way asks for nothing more.
        popup->ListScroller->SetNormalizedScrollPosition(0);
        popup->ListScroller->SetNormalizedScrollPosition(1);
        Wait(0.02);
        EXPECT_EQ(TestRoundsMediator::requests.size(), skip / 5 + 1);
        rounds->Answer(RoundsPage(skip, count, 12));
        Wait(0.02);
    }
    EXPECT_EQ(rounds->Rounds().items.size(), 12);
    popup->ListScroller->SetNormalizedScrollPosition(1);
    Wait(0.02);
    EXPECT_EQ(TestRoundsMediator::requests.size(), 3) << "the last page has come";
}

// Text that can't be read must not end the loading state, and the same mediator must still take
// the proper answer that follows it.
TEST_F(RoundHistoryTest, ATableWithoutRoundsShowsTheEmptyLookAndAnUnreadableAnswerKeepsWaiting)
{
    auto* popup = Open("T9");
    TestRoundsMediator::last->Answer("not json");
    Wait(0.02);
    EXPECT_TRUE(popup->Loading()->isVisible());
    // A total of zero is a complete answer: loading ends and the empty look takes its place.
    TestRoundsMediator::last->Answer(R"({"items": [], "meta": {"totalCount": 0, "skip": 0, "limit": 5}})");
    Wait(0.02);
    EXPECT_FALSE(popup->Loading()->isVisible());
    EXPECT_TRUE(popup->NoData()->isVisible());
    Picture("RoundHistoryPopup_Empty");
}

// One player gives 490 + 120 = 610 and six give 3060. Zero players take no height at all, while
// seven exceed the rows and leave the header's 120.
TEST(RoundRowHeight, IsTheHeaderAndEachPlayersRowUpToSix)
{
    EXPECT_EQ(RoundRowHeight(0, 490, 120), 0);
    EXPECT_EQ(RoundRowHeight(1, 490, 120), 610);
    EXPECT_EQ(RoundRowHeight(6, 490, 120), 6 * 490 + 120);
    EXPECT_EQ(RoundRowHeight(7, 490, 120), 120);
}

} // namespace
} // namespace ostrel::games

#include "RoundHistoryTest.moc"

/*
 * Drives real lists and scroll areas with mouse, wheel and keys while the test advances the clock.
 * The fixture is itself the list's delegate: a test changes `count`, `size` or `templateName`,
 * makes the list load or scroll, and then compares the rows in sight and the number of fills with
 * what the geometry demands. Button presses travel from a Row through its RowMediator into the
 * fixture's `pressed` list, which both share through the injector.
 */
#include "platform/injection/Context.h"
#include "platform/scene/ContextView.h"
#include "platform/scene/Templates.h"
#include "ui/buttons/Button.h"
#include "ui/lists/RecyclingList.h"
#include "ui/tests/ControlsFixture.h"

namespace ostrel::test {
namespace {

using testing::ElementsAre;

class Row : public SceneObject, public ListCell {
    Q_OBJECT
    SCENE_OPTIONAL(ostrel::Button, button)

public:
    // Written by the fixture at each fill, apart from the list's own DataIndex, so a row that was
    // placed but not filled anew would show the wrong entry.
    int entry = -1;
    int refreshes = 0;
    void RefreshCellView() override { ++refreshes; }
};

/// Notes in the shared list which entry's button was pressed.
class RowMediator : public Mediator {
public:
    ViewOf<Row> view{this};

private:
    void OnRegister() override
    {
        // Rows of a template without a button exist too. The index is read at the press and not
        // here, because a recycled row stands for another entry by then.
        if (view->button)
            Listen(view->button->Clicked, [this] { pressed->append(view->DataIndex()); });
    }

    Inject<QList<int>> pressed{this};
};

class RowScene : public ContextView {
    Q_OBJECT

    struct RowContext : Context {
        using Context::Context;
        void SetUpBindings() override { mediationBinder.Bind<Row, RowMediator>(); }
    };
    std::unique_ptr<Context> CreateContext(std::shared_ptr<Injector> parent) override
    {
        return std::make_unique<RowContext>(parent);
    }
};

// Holds the data that the list asks for and counts what it asks. `everyRow` gathers the distinct
// row objects, `fills` every request, so reuse shows as more fills than rows.
class ListsTest : public ControlsFixture, public ListDelegate {
protected:
    ListsTest()
    {
        // Qt would take the module for registered once it holds any type, and never add its own.
        stage.GetTemplates().Get("Label");
        qmlRegisterType<Row>("Ostrel.Ui", 1, 0, "TestRow");
        qmlRegisterType<RowScene>("Ostrel.Ui", 1, 0, "TestRowScene");
        stage.GetInjector()->Share<QList<int>>(pressed);
    }

    /// A list of 1000 by 1000 units, whose rows are buttons.
    void ShowList(int entries, const QByteArray& settings = {})
    {
        count = entries;
        Show("TestRowScene { RecyclingList { objectName: 'list'; width: 1000; height: 1000; spacing: 0;"
             "cellTemplate: TestRow { button: tap; TapArea { id: tap; anchors.fill: parent } }\n"
             + settings + "} }");
        list = Find<RecyclingList>("list");
        list->SetDelegate(this);
        // SetDelegate only schedules the load; this step runs it, so that the rows are there when
        // ShowList returns.
        clock.Step();
    }

    int GetNumberOfCells() override { return count; }
    double GetCellViewSize(int dataIndex) override { return size(dataIndex); }
    ListCell* GetCellView(RecyclingList& asking, int dataIndex) override
    {
        // Checks in every test that the list never asks for an entry beyond the current count.
        EXPECT_LT(dataIndex, count);
        const QString name = templateName(dataIndex);
        Row* row = name.isEmpty() ? asking.GetCellView<Row>() : asking.GetCellView<Row>(name);
        row->entry = dataIndex;
        everyRow.insert(row);
        ++fills;
        return row;
    }

    QList<int> Shown() const
    {
        QList<int> entries;
        for (ListCell* cell : list->ActiveCells())
            entries.append(static_cast<Row*>(cell)->entry);
        return entries;
    }
    // `place` counts the rows in sight from the first one, and is not the index of an entry.
    Row* ShownRow(int place) const { return static_cast<Row*>(list->ActiveCells().at(place)); }

    /// Drags by a share of the area's height. A hand that rests before it lets go does not flick.
    void Drag(ScrollArea* area, double from, double to, int restMs = 500)
    {
        constexpr int moves = 20;
        QTest::mousePress(Window(), Qt::LeftButton, {}, At(area, 0.5, from));
        for (int i = 1; i <= moves; ++i)
            QTest::mouseMove(Window(), At(area, 0.5, from + (to - from) * i / moves), 8);
        QTest::mouseRelease(Window(), Qt::LeftButton, {}, At(area, 0.5, to), restMs);
    }
    void Settle(double seconds = 1)
    {
        // Qt starts its animations from the event loop.
        for (int i = 0; i < 10; ++i) {
            QCoreApplication::processEvents();
            clock.Advance(seconds / 10);
        }
    }

    RecyclingList* list = nullptr;
    int count = 0;
    std::function<double(int)> size = [](int) { return 250; };
    std::function<QString(int)> templateName = [](int) { return QString(); };
    QSet<Row*> everyRow;
    int fills = 0;
    QList<int> pressed;
};

TEST_F(ListsTest, TenThousandRowsCostNoMoreThanThoseInSight)
{
    ShowList(10000);
    int measured = 0;
    // Replaced only after the list has loaded, so that `measured` counts what scrolling and
    // jumping ask for.
    size = [&](int) { return ++measured, 250; };
    for (int position = 0; position <= 25000; position += 100)
        list->SetScrollPosition(position);
    list->JumpToDataIndex(9999);

    EXPECT_THAT(Shown(), ElementsAre(9996, 9997, 9998, 9999));
    EXPECT_EQ(list->NormalizedScrollPosition(), 1);
    // Four rows fit exactly, and a position between two rows shows parts of five. Scrolling to
    // 25000 fills entries 0 to 103 once each, and the jump fills the last four: 104 + 4 = 108.
    EXPECT_EQ(everyRow.size(), 5);
    EXPECT_EQ(fills, 108);
    EXPECT_EQ(measured, 0);
}

TEST_F(ListsTest, RowsOfSeveralSizesAndTemplatesLieInALineAndKeepToTheirKind)
{
    stage.GetTemplates().Add("OddRow", "import Ostrel.Ui\nTestRow { objectName: 'odd' }");
    templateName = [](int index) { return index % 2 ? "OddRow" : ""; };
    size = [](int index) { return index % 2 ? 100 : 380; };
    // ShowList has already written `spacing: 0`, and QML refuses a second binding of the same
    // property, so the spacing is assigned on completion, still before the rows are measured.
    ShowList(50, "horizontal: true; padding: 5; sidePadding: 20; Component.onCompleted: spacing = 10");

    list->JumpToDataIndex(21);
    EXPECT_THAT(Shown(), ElementsAre(21, 22, 23, 24));
    // Row 21 starts 5 units in, at the padding, and is 100 wide; with the spacing of 10, row 22
    // starts at 115. Across, 1000 less twice 20 leaves 960.
    EXPECT_EQ(ShownRow(1)->mapRectToItem(list, ShownRow(1)->boundingRect()), QRectF(115, 20, 380, 960));
    for (const Row* row : everyRow)
        EXPECT_EQ(row->objectName() == "odd", row->entry % 2 == 1);

    list->setSize({400, 500});
    // The view now ends 400 units after its start, while row 23 begins at 505. The rows are fitted
    // to the new height too: 500 less 40 is 460.
    EXPECT_THAT(Shown(), ElementsAre(21, 22));
    EXPECT_EQ(ShownRow(0)->height(), 460);
}

TEST_F(ListsTest, ReloadingKeepsThePlaceAsFarAsTheListReaches)
{
    ShowList(20);
    list->SetScrollPosition(3000);
    count = 40;
    list->ReloadData();
    EXPECT_EQ(list->ScrollPosition(), 3000);

    count = 6;
    list->ReloadData();
    // Six rows are 1500 long, so the list can scroll no further than 500, where row 2 begins.
    EXPECT_THAT(Shown(), ElementsAre(2, 3, 4, 5));
    list->ReloadData(true);
    list->RefreshActiveCellViews();
    EXPECT_THAT(Shown(), ElementsAre(0, 1, 2, 3));
    EXPECT_EQ(ShownRow(3)->refreshes, 1);

    // Entries that go without a reload are not asked for.
    count = 1;
    // The move finds one entry but six spans, and so leads to a reload. The single row fits, which
    // takes the position back to 0.
    list->SetScrollPosition(400);
    EXPECT_THAT(Shown(), ElementsAre(0));

    list->ClearAll();
    clock.Step();
    // The search also finds hidden children, so the spare rows must be gone as well.
    EXPECT_TRUE(list->findChildren<Row*>().isEmpty());
}

TEST_F(ListsTest, EntriesAddedAtTheEndAreAskedForAloneAndTheRowsInSightStay)
{
    ShowList(2);
    const QList<ListCell*> before = list->ActiveCells();
    const int filled = fills;
    count = 9;
    list->ReloadAppended();
    EXPECT_THAT(Shown(), ElementsAre(0, 1, 2, 3));
    // Rows 0 and 1 already stand; only 2 and 3 come into sight and are filled.
    EXPECT_EQ(fills, filled + 2);
    EXPECT_EQ(list->ActiveCells().mid(0, 2), before);
    list->SetScrollPosition(10000);
    // The position is cut to 2250 - 1000 = 1250, where row 5 begins.
    EXPECT_THAT(Shown(), ElementsAre(5, 6, 7, 8));

    // Fewer than before: all are asked for again.
    count = 3;
    list->ReloadAppended();
    EXPECT_THAT(Shown(), ElementsAre(0, 1, 2));
}

TEST_F(ListsTest, ARecycledRowsButtonReachesItsMediatorAndADragFromItScrolls)
{
    ShowList(100);
    list->JumpToDataIndex(40);
    // Entry 40 begins at the top, so 400 units down lies entry 41. The drag starts on a button as
    // well, but must scroll the list without pressing it.
    Click(list, 0.5, 0.4);
    Drag(list, 0.7, 0.55);
    EXPECT_THAT(pressed, ElementsAre(41));
    // The hand moves 150 units; the tolerance leaves room for the distance Qt waits for before a
    // press becomes a drag.
    EXPECT_NEAR(list->ScrollPosition(), 10150, 50);
}

TEST_F(ListsTest, AFlickRunsOnThroughAReloadAndStopsAtTheEnd)
{
    ShowList(8);
    Drag(list, 0.9, 0.4, 8);
    Settle(0.05);
    // The flick has not passed the end yet, so the reload must leave the position alone; setting
    // it would stop the flick short of the end.
    list->ReloadData();
    EXPECT_FALSE(list->IsAtEnd());
    Settle(3);
    EXPECT_TRUE(list->IsAtEnd());
    EXPECT_THAT(Shown(), ElementsAre(4, 5, 6, 7));
}

TEST_F(ListsTest, CanBeDestroyedWhileItReportsAFlick)
{
    ShowList(100);
    Drag(list, 0.9, 0.4, 8);
    // The list is destroyed from within its own signal, in the middle of a move.
    Listen(list->Scrolled, [this] { Destroy(list); });
    const QPointer<RecyclingList> watched(list);
    Settle();
    EXPECT_FALSE(watched);
}

TEST_F(ListsTest, ScrollingIsReportedAlsoWhenTheRowsFit)
{
    ShowList(2);
    int& scrolls = Count(list->Scrolled);
    // The position cannot change here, so TurnWheel itself reports the attempt, exactly once.
    Wheel(list, -1);
    EXPECT_EQ(std::exchange(scrolls, 0), 1);
    Drag(list, 0.8, 0.5);
    EXPECT_GT(scrolls, 0);
    EXPECT_TRUE(list->IsAtEnd());
    Settle();
    EXPECT_EQ(list->ScrollPosition(), 0);
}

TEST_F(ListsTest, OnlyALongPullRefreshesAndTheRoomStaysUntilTheAnswer)
{
    ShowList(20, "refreshable: true");
    int& requests = Count(list->RefreshRequested);
    // The entries vanish with the request, so the list may reload as empty while it waits; the
    // room of 150 above the content must outlast that.
    Listen(list->RefreshRequested, [this] { count = 0; });
    // The hand moves 150 units but the content less, which stays short of the threshold of 150.
    Drag(list, 0.1, 0.25);
    Settle();
    EXPECT_EQ(requests, 0);

    Drag(list, 0.1, 0.7);
    Settle();
    EXPECT_EQ(requests, 1);
    EXPECT_EQ(list->ScrollPosition(), -150);

    count = 20;
    list->EndRefreshing();
    list->ReloadData();
    Settle();
    EXPECT_EQ(list->ScrollPosition(), 0);
    EXPECT_THAT(Shown(), ElementsAre(0, 1, 2, 3));
}

TEST_F(ListsTest, AnAreaFollowsTheWheelAndTheKeyboardsFocus)
{
    Show("ScrollArea { objectName: 'area'; width: 1000; height: 1000; spacing: 0;"
         "Item { implicitHeight: 2880 } TapArea { } }");
    auto* area = Find<ScrollArea>("area");
    Wheel(area, -1);
    Wheel(area, -2);
    Settle();
    // Three notches of 240. The second turn starts from the target of the first glide and not from
    // where the content is, so no notch is lost.
    EXPECT_EQ(area->ScrollPosition(), 720);

    Press(Qt::Key_Tab);
    Settle();
    // The focused TapArea lies below 2880 units of empty item; 2000 is the least scroll that shows
    // it whole.
    EXPECT_EQ(area->ScrollPosition(), 2000);
}

TEST_F(ListsTest, AnAreaLaysItsContentOutWhenItGetsItsSizeLate)
{
    // As in a dialog: the area has no width until the popup around it is laid out.
    Show("Item { objectName: 'holder'; ScrollArea { anchors.fill: parent; padding: 24;"
         "Column { objectName: 'paragraphs'; Layout.fillWidth: true; Label { width: parent.width; text: 'Tax' } } } }");
    Find<QQuickItem>("holder")->setSize({800, 600});
    Draw();
    // The holder's 800 less the padding of 24 on either side.
    EXPECT_EQ(Find<QQuickItem>("paragraphs")->width(), 752);
    EXPECT_GT(Find<QQuickItem>("paragraphs")->height(), 0);
}

} // namespace
} // namespace ostrel::test

#include "ListsTest.moc"

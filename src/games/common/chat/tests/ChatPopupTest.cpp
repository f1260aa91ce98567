/*
 * Tests the chat popup both ways: from a click to the request that goes out, and from a delivery
 * to the seat that shows it. FakeChatTable plays the game, and its connection records what is
 * sent. The fixture shares that table, silent audio and the texts through the stage's injector,
 * and Open then builds a popup on them. A test turns the table's options before Open, clicks,
 * waits for the slide to end, and reads the result through Rows, Sent, PopupY and ButtonsFree.
 */
#include "core/signals/MVK_AppSignals.h"
#include "games/common/chat/ChatBubbleView.h"
#include "games/common/chat/ChatMediators.h"
#include "games/common/chat/ChatScope.h"
#include "games/common/chat/Emoticons.h"
#include "platform/injection/Injector.h"
#include "platform/scene/Transform.h"

#include "support/BoundContext.h"
#include "support/SilentServices.h"
#include "support/ViewFixture.h"

#include <QQmlEngine>

namespace ostrel::games {
namespace {

using testing::ElementsAre;

/// A table of two seats, PL1 the player's own, with the options that a test turns.
class FakeChatTable : public ChatTable {
public:
    MVK_ISocketConnection& Connection() override { return connection; }
    QString TableId() const override { return "T1"; }
    bool NamesTable() const override { return namesTable; }
    QString MyPlayerId() const override { return myPlayerId; }
    // An unknown sender gives null, which is how a table says that he has no seat.
    ChatSeat* Seat(const QString& sender) override { return seats.value(sender); }
    QStringList Messages() const override { return messages; }
    // Null stands for a table whose round's end leaves the popup alone.
    Signal<>* RoundEnded() override { return closesAtRoundEnd ? &roundEnded : nullptr; }
    bool ClicksOnSend() const override { return clicksOnSend; }
    void ChatOpening() override { ++openings; }
    bool ChatClosing() override { return closes; }

    test::FakeConnection connection;
    QString myPlayerId = "PL1";
    QStringList messages{"Hello!", "Good luck!", "Well played!", "Nice move!", "Oh no!"};
    QHash<QString, ChatSeat*> seats;
    Signal<> roundEnded;
    // Off here, unlike in ChatTable, so the expected requests have no `tableId` unless a test
    // turns it on.
    bool namesTable = false;
    bool closesAtRoundEnd = true;
    bool clicksOnSend = false;
    bool closes = true;
    int openings = 0;
};

class ChatPopupTest : public test::ViewFixture {
protected:
    ChatPopupTest()
        : ViewFixture("import QtQuick; import Ostrel.Ui; import Ostrel.Games")
    {
        Injector& injector = *stage.GetInjector();
        injector.Share<ChatTable>(table);
        injector.Share<MVK_IAudioService>(audio);
        injector.Share<MVK_ILocalizationService>(texts);
        // The popup stands in a context of its own, and the test later dispatches these signals
        // from the stage's injector; both must have the same ones.
        injector.BindSingleton<MVK_AppSignals>().CrossContext();
    }

    // Called here, as the members below are destroyed before the base's destructor runs.
    ~ChatPopupTest() override { EndLifetime(); }

    /// The popup on a table of design size, its buttons near the bottom right.
    ChatPopupView* Open(const QByteArray& options = {})
    {
        auto* context = new test::BoundContextView(stage.Canvas(), &BindChatPopup);
        stage.Adopt(context);
        context->setSize(stage.Size());
        // The options are spliced into the popup's QML as they are. A test may call Open again
        // with others, so the template is added anew each time, before it is instantiated.
        stage.GetTemplates().Add("Chat",
                                 "import QtQuick; import Ostrel.Ui; import Ostrel.Games\n"
                                 "ChatPopup { corner: Qt.point(width - 40, height - 320); "
                                     + options + " }");
        // From here on the helpers read this popup, even if an earlier one is still on the stage.
        popup = stage.Instantiate<ChatPopupView>(QString("Chat"), context);
        Wait(0.02);
        return popup;
    }

    QList<ChatRowView*> Rows() const
    {
        QList<ChatRowView*> rows;
        // Only the rows that the scroller has active now. A place in this list is the row's data
        // index only while the list stands at its top; after a jump, go by DataIndex.
        for (ListCell* cell : popup->ListScroller->ActiveCells())
            rows.append(dynamic_cast<ChatRowView*>(cell));
        return rows;
    }

    QStringList Sent() const
    {
        QStringList sent;
        // One string for each request, so that a comparison covers the event, the fields and their
        // order at once.
        for (const auto& [event, json] : table->connection.sent)
            sent.append(event + ' ' + json);
        return sent;
    }

    // Rounded, so that a tiny remainder of the slide does not fail an exact comparison.
    double PopupY() const { return std::round(Transform::AnchoredPosition(popup->chatPopupRect).y()); }
    bool ButtonsFree() const
    {
        // True only when both are free: a test that expects false passes with just one of them
        // locked.
        return popup->messagePopupButton->IsInteractable() && popup->emojiPopupButton->IsInteractable();
    }

    std::shared_ptr<FakeChatTable> table = std::make_shared<FakeChatTable>();
    std::shared_ptr<test::SilentAudio> audio = std::make_shared<test::SilentAudio>();
    // A key without a text gives the key itself.
    std::shared_ptr<test::SilentTexts> texts =
        std::make_shared<test::SilentTexts>([all = AllTexts()](const QString& key) { return all.value(key, key); });
    ChatPopupView* popup = nullptr;
};

TEST_F(ChatPopupTest, OpensOnTheTabOfTheButtonUsedAndListsTheMessagesTwoARow)
{
    Open();
    EXPECT_DOUBLE_EQ(PopupY(), ChatPopupView::START_Y_POSITION_POPUP);
    Click(popup->messagePopupButton);
    // Longer than the slide takes, so the popup is at rest when its position is read.
    Wait(0.4);
    EXPECT_DOUBLE_EQ(PopupY(), 0);
    EXPECT_EQ(popup->CurrentTab(), "Message");
    EXPECT_EQ(audio->played, QStringList{"ButtonClick"});
    EXPECT_EQ(table->openings, 1);
    EXPECT_FALSE(ButtonsFree());
    EXPECT_FALSE(popup->textButton->IsInteractable()) << "the tab on show cannot be pressed";
    EXPECT_EQ(popup->textButtonText->Color(), popup->unselectedColor);

    // Five messages: three rows, the last with one cell hidden.
    const auto rows = Rows();
    ASSERT_EQ(rows.size(), 3);
    EXPECT_FALSE(rows[2]->messageCellViews[1]->isVisible());
    // The fifth message, "Oh no!", stands alone in the last row and is shown by its translated
    // text.
    EXPECT_EQ(rows[2]->messageCellViews[0]->messageText->PlainText(), texts->GetText("QuickChat_005"));
    Picture("ChatPopup_Messages");

    Click(rows[2]->messageCellViews[0]->messageButton);
    // A message travels as its position from 0, written as a string: row 2 of two cells each,
    // column 0, gives 2 * 2 + 0 = 4.
    EXPECT_THAT(Sent(), ElementsAre(R"(sendMessage {"sender":"PL1","message":"4"})"));
    EXPECT_EQ(audio->played.size(), 1) << "a pick plays no click unless the table says so";
}

TEST_F(ChatPopupTest, NumbersTheEmojiByTheRowsOfTheLayout)
{
    struct Case {
        int perRow;
        int rows;
        int row;
        int column;
        int sent;
    };
    // Emoji count from 1, row by row: 2 * 5 + 3 + 1 = 14 with five in a row, and 4 * 4 + 3 + 1 =
    // 20 with four. Both layouts hold twenty, so the second case is the very last emoji.
    for (const Case& c : {Case{5, 4, 2, 3, 14}, Case{4, 5, 4, 3, 20}}) {
        Open(QByteArray("rowEmojiCount: ") + QByteArray::number(c.perRow));
        // Both passes share one connection, so the first one's request must go before the second
        // is counted.
        table->connection.sent.clear();
        Click(popup->emojiPopupButton);
        Wait(0.4);
        EXPECT_EQ(popup->CurrentTab(), "Emoji");
        EXPECT_EQ(Transform::AnchoredPosition(popup->toggleRect).x(), ChatPopupView::ToggleX);
        // A row has its fifth cell in either layout; with four in a row it is hidden.
        EXPECT_EQ(Rows()[0]->emojiCellViews[4]->isVisible(), c.perRow == 5);
        if (c.perRow == 5)
            Picture("ChatPopup_Emoji");
        // The list scrolls as far as its last row.
        popup->ListScroller->JumpToDataIndex(c.rows + 3);
        Wait(0.02);
        const auto rows = Rows();
        ASSERT_EQ(rows.last()->DataIndex(), c.rows - 1) << c.perRow;
        // After the jump the first active row need not be row 0, so the row is looked up by its
        // data index.
        const auto row = std::ranges::find_if(rows, [&](const ChatRowView* r) { return r->DataIndex() == c.row; });
        ASSERT_NE(row, rows.end());
        Click((*row)->emojiCellViews[c.column]->emojiButton);
        EXPECT_THAT(Sent(), ElementsAre(QString(R"(sendEmoji {"sender":"PL1","emojiIndex":%1})").arg(c.sent)));
    }
}

TEST_F(ChatPopupTest, OpenInEitherOrientationItLiesWithinTheTableAndCutsNoRow)
{
    // Twelve messages make six rows, more than either orientation is asked to show whole.
    table->messages = QStringList(12, "Hello!");
    for (const bool landscape : {false, true}) {
        SCOPED_TRACE(landscape ? "landscape" : "portrait");
        stage.SetLandscape(landscape);
        Open();
        Click(popup->messagePopupButton);
        Wait(0.4);
        // Hides the fixture's `table` for the rest of the loop: this one is the area of the stage.
        const QRectF table(QPointF(), stage.Size());
        const QQuickItem* frame = popup->chatPopupRect;
        EXPECT_TRUE(table.contains(frame->mapRectToItem(popup, QRectF(QPointF(), frame->size()))));
        const QQuickItem* list = popup->ListScroller;
        int whole = 0;
        for (const ChatRowView* row : Rows()) {
            const QRectF cell = row->mapRectToItem(list, QRectF(QPointF(), row->size()));
            // A row that starts below the list's edge is out of sight and does not count. One that
            // starts above the edge must also end above it.
            if (cell.top() >= list->height())
                continue;
            EXPECT_LE(cell.bottom(), list->height()) << "row " << row->DataIndex() << " is cut at the bottom";
            ++whole;
        }
        EXPECT_GE(whole, landscape ? 3 : 4);
        // Puts this popup down before the next orientation opens its own.
        popup->ResetChatPopup(true);
    }
}

// A join answer may come after the popup's rows were made; before it no server takes a request.
TEST_F(ChatPopupTest, APickGoesOutWithTheOwnIdKnownAtTheTimeAndNoneWithout)
{
    // Emptied before Open, so that the rows are made while no id is known.
    table->myPlayerId.clear();
    Open();
    Click(popup->emojiPopupButton);
    Wait(0.4);
    Click(Rows()[0]->emojiCellViews[0]->emojiButton);
    EXPECT_THAT(Sent(), ElementsAre());
    EXPECT_DOUBLE_EQ(PopupY(), 0) << "nothing was sent, so the popup stays";

    // The rows already exist, so the request can only have this id if it is read at the click.
    table->myPlayerId = "PL2";
    Click(Rows()[0]->emojiCellViews[1]->emojiButton);
    // The second cell of the first row is emoji 0 + 1 + 1 = 2.
    EXPECT_THAT(Sent(), ElementsAre(R"(sendEmoji {"sender":"PL2","emojiIndex":2})"));
}

TEST_F(ChatPopupTest, ASendClosesThePopupAndBothButtonsRestUntilTheRingHasEmptiedTimeAwayIncluded)
{
    table->namesTable = true;
    table->clicksOnSend = true;
    Open();
    Click(popup->messagePopupButton);
    Wait(0.4);
    Click(Rows()[0]->messageCellViews[1]->messageButton);
    EXPECT_THAT(Sent(), ElementsAre(R"(sendMessage {"sender":"PL1","message":"1","tableId":"T1"})"));
    // One click for the button that opened the popup and one for the pick, as `clicksOnSend` is
    // on.
    EXPECT_EQ(audio->played, (QStringList{"ButtonClick", "ButtonClick"}));
    Wait(0.4);
    EXPECT_DOUBLE_EQ(PopupY(), ChatPopupView::START_Y_POSITION_POPUP);
    // The ring takes five seconds, so 0.4 of them leave 1 - 0.4 / 5 = 0.92. Nothing is delivered
    // back here: the send alone starts this cool-down.
    EXPECT_NEAR(popup->messageTimeoutFillerImage->FillAmount(), 0.92, 0.01);
    EXPECT_DOUBLE_EQ(popup->emojiTimeoutFillerImage->FillAmount(), 0);
    EXPECT_FALSE(ButtonsFree());
    Picture("ChatPopup_CoolDown");

    // Three seconds away take three off the wait.
    stage.GetInjector()->Get<MVK_AppSignals>().UpdateInternal.Dispatch(3);
    Wait(1.4);
    EXPECT_FALSE(ButtonsFree());
    Wait(0.25);
    EXPECT_TRUE(ButtonsFree());
    EXPECT_DOUBLE_EQ(popup->messageTimeoutFillerImage->FillAmount(), 0);
}

TEST_F(ChatPopupTest, APlainCloseARoundsEndAndTheTablesHooks)
{
    Open();
    // The close button, the background and the round's end must all lead to the same state.
    const std::vector<std::function<void()>> closes{[this] { Click(popup->chatClosePopupButton); },
                                                    [this] { Click(popup->chatPopupBackgroundButton); },
                                                    [this] { table->roundEnded.Dispatch(); }};
    for (const auto& close : closes) {
        Click(popup->emojiPopupButton);
        Wait(0.4);
        close();
        // Checked before the wait, while the popup may still be sliding: with nothing sent there
        // is no cool-down to sit out.
        EXPECT_TRUE(ButtonsFree()) << "a plain close frees the buttons at once";
        Wait(0.4);
        EXPECT_DOUBLE_EQ(PopupY(), ChatPopupView::START_Y_POSITION_POPUP);
        EXPECT_FALSE(popup->chatPopupBackgroundButton->isVisible());
    }

    // A table may keep the popup open, and put it down itself.
    table->closes = false;
    Click(popup->messagePopupButton);
    Wait(0.4);
    Click(popup->chatClosePopupButton);
    Wait(0.4);
    EXPECT_DOUBLE_EQ(PopupY(), 0);
    // Goes down although the table still refuses to close, and at once, as there is no wait before
    // the check. With false the buttons stay locked.
    popup->ResetChatPopup(false);
    EXPECT_DOUBLE_EQ(PopupY(), ChatPopupView::START_Y_POSITION_POPUP);
    EXPECT_FALSE(ButtonsFree());
}

TEST_F(ChatPopupTest, ATableWithoutQuickMessagesHasNoChatAndARoundsEndMayLeaveItOpen)
{
    table->messages.clear();
    Open();
    EXPECT_FALSE(popup->messagePopupButton->isVisible());
    EXPECT_FALSE(popup->emojiPopupButton->isVisible());

    // The list is filled before a second popup is opened, which is the one checked from here on.
    table->messages = {"Hello!"};
    table->closesAtRoundEnd = false;
    Open("catcher: false");
    Click(popup->messagePopupButton);
    Wait(0.4);
    // RoundEnded gave this popup null, so the dispatch must leave it open.
    table->roundEnded.Dispatch();
    Wait(0.4);
    EXPECT_DOUBLE_EQ(PopupY(), 0);
}

// Two types with nothing of their own: the injector tells its bindings apart by type, so each
// game's table needs one.
struct FirstTable : FakeChatTable { };
struct SecondTable : FakeChatTable { };

/// Two games' scopes under one context, as the games' tables share the application's.
class FirstScope : public ChatScope {
    Q_OBJECT

public:
    using ChatScope::ChatScope;

protected:
    // Asks for the game's own type, not for ChatTable, which in this parent is the fixture's
    // table.
    ChatTable& Table(Injector& parent) override { return parent.Get<FirstTable>(); }
};

class SecondScope : public ChatScope {
    Q_OBJECT

public:
    using ChatScope::ChatScope;

protected:
    ChatTable& Table(Injector& parent) override { return parent.Get<SecondTable>(); }
};

TEST_F(ChatPopupTest, EachGamesScopeGivesItsPopupItsOwnTable)
{
    // Registered before the template below is instantiated, as its QML names both types.
    qmlRegisterType<FirstScope>("KitChatTest", 1, 0, "FirstScope");
    qmlRegisterType<SecondScope>("KitChatTest", 1, 0, "SecondScope");
    auto first = std::make_shared<FirstTable>();
    auto second = std::make_shared<SecondTable>();
    // One message is enough: the loop picks the first cell in either popup.
    second->messages = {"Howzat!"};
    stage.GetInjector()->Share<FirstTable>(first);
    stage.GetInjector()->Share<SecondTable>(second);
    // The first corner is set on the popup and the second on its scope, so that both ways are
    // covered.
    stage.GetTemplates().Add("Scopes", R"(
        import QtQuick
        import Ostrel.Games
        import KitChatTest
        Item {
            anchors.fill: parent
            FirstScope { anchors.fill: parent; ChatPopup { objectName: "first"; corner: Qt.point(1040, 1600) } }
            SecondScope { anchors.fill: parent; corner: Qt.point(400, 1600); ChatPopup { objectName: "second" } }
        })");
    stage.Instantiate(QString("Scopes"), stage.Canvas());
    Wait(0.02);
    for (const auto& [name, game] :
         {std::pair<QString, FakeChatTable*>{"first", first.get()}, {"second", second.get()}}) {
        // Rows reads the fixture's popup, so it has to point at the one under test.
        popup = Find<ChatPopupView>(name);
        EXPECT_EQ(game->Popup(), popup);
        EXPECT_EQ(popup->Corner(), QPointF(name == "first" ? 1040 : 400, 1600)) << "set on the popup, or on its scope";
        Click(popup->messagePopupButton);
        Wait(0.4);
        Click(Rows()[0]->messageCellViews[0]->messageButton);
        EXPECT_EQ(game->connection.sent.size(), 1) << name.toStdString();
        // Lets this popup slide away before the next one is clicked.
        Wait(0.4);
    }
    // The fixture's table is shared with the same injector as ChatTable; a request here would mean
    // that a scope had let its popup take the parent's.
    EXPECT_EQ(table->connection.sent.size(), 0);
}

/// A seat that shows what it is given in its bubble and its emoji pop.
class BubbleSeat : public ChatSeat {
public:
    void SetMessageText(const QString& text) override { bubble->PlayMessageAnimation(text); }
    void PlayEmoticon(int emojiIndex) override { emoji->PlayAnimation(emojiIndex); }

    // Both are found in the scene and set by the test before the seat is used; the seat does not
    // own them.
    ChatBubbleView* bubble = nullptr;
    EmoticonsView* emoji = nullptr;
};

TEST_F(ChatPopupTest, ADeliveryShowsOnTheSendersSeatByItsPositionOrNumber)
{
    auto* seatItem = Show(R"(Item {
        x: 300; y: 900; width: 240; height: 240
        SeatChatBubble { objectName: "bubble" }
        EmojiPop { objectName: "emoji"; anchors.centerIn: parent }
    })");
    BubbleSeat seat;
    seat.bubble = Find<ChatBubbleView>("bubble");
    seat.emoji = Find<EmoticonsView>("emoji");
    table->seats.insert("PL2", &seat);

    const auto message = [](const QString& sender, const QString& index) {
        MVK_MessageResponseVo delivery;
        delivery.sender = sender;
        delivery.message = index;
        return delivery;
    };
    // With five messages the positions run from 0 to 4, so "5" is one past the end and "-1" is
    // before the start. "PL9" has a good position but no seat.
    const std::initializer_list<std::pair<QString, QString>> refused{{"PL2", "5"}, {"PL2", "-1"}, {"PL9", "0"}};
    for (const auto& [sender, index] : refused)
        EXPECT_FALSE(DeliverQuickMessage(*table, message(sender, index)))
            << sender.toStdString() << index.toStdString();
    EXPECT_FALSE(seat.bubble->IsShowing());

    // Position 2 is the third message, "Well played!".
    EXPECT_TRUE(DeliverQuickMessage(*table, message("PL2", "2")));
    Wait(0.3);
    EXPECT_EQ(seat.bubble->messageText->PlainText(), texts->GetText("QuickChat_003"));
    EXPECT_DOUBLE_EQ(seat.bubble->messageTransform->height(), 125);
    EXPECT_DOUBLE_EQ(seat.bubble->messageTransform->scale(), 1);
    Picture("SeatChatBubble");
    // 5.3 seconds after the first message its bubble is still up.
    Wait(5);
    EXPECT_TRUE(seat.bubble->IsShowing());
    // A second message replaces the first at once and has its own time; what is no number reads as 0.
    EXPECT_TRUE(DeliverQuickMessage(*table, message("PL2", "<b>")));
    EXPECT_EQ(seat.bubble->messageText->PlainText(), texts->GetText("QuickChat_001"));
    // Had the second message not started the time anew, the bubble would be gone by now. The
    // checks at 5.3 and 5.6 seconds bracket how long it stays.
    Wait(5.3);
    EXPECT_TRUE(seat.bubble->IsShowing());
    Wait(0.3);
    EXPECT_FALSE(seat.bubble->messageTransform->isVisible());

    MVK_EmojiResponseVo emoji;
    emoji.sender = "PL2";
    // The last number that has a picture; 21 is the first beyond it.
    emoji.emojiIndex = 20;
    EXPECT_TRUE(DeliverEmoticon(*table, emoji));
    EXPECT_TRUE(seat.emoji->Emoji()->IsPopping());
    emoji.emojiIndex = 21;
    EXPECT_FALSE(DeliverEmoticon(*table, emoji));
    EXPECT_TRUE(seat.emoji->Emoji()->IsPopping()) << "an unknown number never reaches the seat";
    // Goes past DeliverEmoticon, straight to the view, which resets the running pop before it
    // looks for a picture.
    seat.emoji->PlayAnimation(21);
    EXPECT_FALSE(seat.emoji->Emoji()->IsPopping()) << "but ends a pop on show when it does";
    (void)seatItem;
}

} // namespace
} // namespace ostrel::games

#include "ChatPopupTest.moc"

/*
 * Drives a real table frame with silent services and checks what a player sees: the back button,
 * the description of the table being loaded, and the wallet. The fixture shows the frame once per
 * test and records the back button's signals, which the tests compare with their clicks. The
 * splitting of a description into columns is also tested alone, without a view.
 */
#include "core/extensions/MVK_CurrencyExtensions.h"
#include "core/profile/MVK_WalletResponseVo.h"
#include "games/common/tablekit/frame/DetailColumns.h"
#include "games/common/tablekit/frame/TableFrameView.h"
#include "platform/injection/Injector.h"

#include "support/SilentServices.h"
#include "support/ViewFixture.h"

namespace ostrel::games {
namespace {

class TableFrameTest : public test::ViewFixture {
protected:
    TableFrameTest()
        : ViewFixture("import QtQuick; import Ostrel.Ui; import Ostrel.Games")
    {
        // Both services are in the injector before the frame is created, so that they are there
        // for whatever it looks up while it is built.
        stage.GetInjector()->Share<MVK_IAudioService>(audio);
        stage.GetInjector()->Share<MVK_ILocalizationService>(texts);
        frame = Show<TableFrameView>("TableFrame { }");
        // Keeps each signal's argument in order, so a test can check how often the button fired as
        // well as what it sent.
        Listen(frame->BackButtonClicked, [this](bool closeAtOnce) { backs.append(closeAtOnce); });
        Wait(0.02);
    }

    std::shared_ptr<test::SilentAudio> audio = std::make_shared<test::SilentAudio>();
    std::shared_ptr<test::SilentTexts> texts = std::make_shared<test::SilentTexts>();
    TableFrameView* frame = nullptr;
    QList<bool> backs;
};

TEST_F(TableFrameTest, TheBackButtonOverTheLoadingStateClosesAtOnceUntilATableHasCome)
{
    frame->SetActiveLoadingView(true, "<b>Points 80</b>");
    EXPECT_EQ(frame->loadingTableText->PlainText(), "<b>Points 80</b>") << "the table's text is not markup";
    Picture("TableFrame_Loading");
    // No table has come yet, so the press sends true and leaves the button busy.
    Click(frame->backButton);
    EXPECT_EQ(backs, QList<bool>{true});
    EXPECT_TRUE(frame->backButton->IsBusy());
    Click(frame->backButton);
    EXPECT_EQ(backs.size(), 1) << "a busy button takes no second press";

    frame->SetActiveLoadingView(false);
    frame->SetHasTable(true);
    // Frees the button that the first press left busy; without this the next click would be
    // swallowed like the one before.
    frame->BackButtonInteractable(true, true);
    EXPECT_FALSE(frame->backButton->IsBusy());
    Click(frame->backButton);
    EXPECT_EQ(backs, (QList<bool>{true, false}));

    // Resting without the busy look, as while seats move, and then free again.
    frame->BackButtonInteractable(true, true);
    frame->BackButtonInteractable(false, false);
    EXPECT_FALSE(frame->backButton->IsBusy());
    EXPECT_FALSE(frame->backButton->IsInteractable());
    frame->BackButtonInteractable(true, false);
    EXPECT_FALSE(frame->backButton->IsBusy());
    EXPECT_TRUE(frame->backButton->IsInteractable());
}

TEST_F(TableFrameTest, ATablesDescriptionShowsAsLabelAndValueColumnsLinedUpOnTheSeparator)
{
    // The separator is a localized text, so it has to be in place before the description is set
    // and split.
    texts->texts.insert(DetailColumns::SeparatorKey, ":");
    frame->SetActiveLoadingView(true,
                                "Game          :       Points Rummy\nPoint value      :       ₹ 0.25\n"
                                "Entry fee         :       ₹ 20.00");
    Wait(0.02);
    // The runs of blanks around the separator go: each label keeps one space and the colon, and
    // the value starts at its first character.
    EXPECT_EQ(frame->loadingTableLabels->PlainText(), "Game :\nPoint value :\nEntry fee :");
    EXPECT_EQ(frame->loadingTableText->PlainText(), "Points Rummy\n₹ 0.25\n₹ 20.00");
    Picture("TableFrame_LoadingColumns");
    // Each label's rectangle is in its own coordinates; only in the scene's can the two be
    // compared.
    const QRectF labels = frame->loadingTableLabels->mapRectToScene(frame->loadingTableLabels->boundingRect());
    const QRectF values = frame->loadingTableText->mapRectToScene(frame->loadingTableText->boundingRect());
    EXPECT_LT(labels.right(), values.left());
    EXPECT_DOUBLE_EQ(labels.top(), values.top()) << "the rows side by side";
    // Three lines on each side must take the same height, or the rows would drift apart further
    // down.
    EXPECT_DOUBLE_EQ(labels.height(), values.height());

    // A text with a line of no label shows whole, as before.
    frame->SetActiveLoadingView(true, "Game : Points\nAll welcome");
    EXPECT_EQ(frame->loadingTableLabels->PlainText(), "");
    EXPECT_EQ(frame->loadingTableText->PlainText(), "Game : Points\nAll welcome");
}

// Only the first separator of a line counts, so "Time : 10:30" keeps "10:30" whole as its value,
// and "Seats:2" gains the space before its colon. The line break at the end of "Fee : 5\n" leaves
// an empty last line without a separator, and one such line is enough for no split at all.
TEST(DetailColumnsTest, SplitsEachLineAtItsFirstSeparatorOrNotAtAll)
{
    const struct {
        QString text;
        std::optional<DetailColumns> columns;
    } cases[] = {
        {"Fee  :  ₹ 5", DetailColumns{"Fee :", "₹ 5"}},
        {"Time : 10:30\nSeats:2", DetailColumns{"Time :\nSeats :", "10:30\n2"}},
        {"Fee : 5\n", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [text, columns] : cases) {
        const std::optional<DetailColumns> split = DetailColumns::Split(text, ":");
        // The assertion ends the test on a mismatch, so the expected columns are there whenever
        // the split ones are.
        ASSERT_EQ(split.has_value(), columns.has_value()) << text.toStdString();
        if (split) {
            EXPECT_EQ(split->labels, columns->labels);
            EXPECT_EQ(split->values, columns->values);
        }
    }
}

TEST_F(TableFrameTest, TheWalletShowsMainAndWinMoneyAndHidesWithoutABalance)
{
    EXPECT_FALSE(frame->walletLayoutRect->isVisible());
    frame->SetFetchingProfile();
    EXPECT_TRUE(frame->walletLoader->isVisible());
    MVK_WalletResponseVo wallet;
    wallet.main = "120.5";
    wallet.win = "30";
    wallet.bonus = "99";
    // Main and win money add up, 120.5 + 30 = 150.5, while the bonus of 99 is left out.
    frame->SetWallet(TableFrameView::WalletText(wallet));
    EXPECT_FALSE(frame->walletLoader->isVisible());
    EXPECT_TRUE(frame->walletLayoutRect->isVisible());
    EXPECT_EQ(frame->walletText->PlainText(), ToCurrency(150.5));
    Picture("TableFrame_Wallet");
    frame->SetWallet({});
    EXPECT_FALSE(frame->walletLayoutRect->isVisible());
}

} // namespace
} // namespace ostrel::games

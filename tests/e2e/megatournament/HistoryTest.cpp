#include "driver/EndToEnd.h"

namespace ostrel::test {
namespace {

using testing::HasSubstr;

using MegaTournamentHistory = EndToEnd;

TEST_F(MegaTournamentHistory, ListsEachEntryAndOpensItsDetails)
{
    StartSignedIn();
    OpenLink("osg://Account/GameHistory");
    WaitForPanel("GameHistoryPopup");
    Press("gamesListDropdown");
    Press("option3");
    WaitFor("MT_GameHistoryCellView");
    Screenshot("GameHistoryPopup-megatournament");
    const QStringList fees = Texts("MT_GameHistoryCellView/joinFeeText");
    ASSERT_EQ(fees.size(), 9);
    EXPECT_EQ(fees.first(), "₹ 10");
    EXPECT_EQ(Texts("MT_GameHistoryCellView/winAmountText").first().left(2), "₹ ");

    Press("viewButton[0]");
    WaitForPanel("ConfirmationPopup");
    Screenshot("GameHistoryPopup-megatournament-details");
    EXPECT_EQ(Text("ConfirmationPopup/headingText"), "Diwali Dhamaka");
    const QString message = Text("messageText").simplified();
    EXPECT_THAT(message.toStdString(), HasSubstr("Name : Diwali Dhamaka ID : M10"));
    EXPECT_THAT(message.toStdString(), HasSubstr("Join Fee : ₹ 10 Score :"));
    EXPECT_THAT(message.toStdString(), HasSubstr("Entry : 2 Win Amount : ₹ "));
    Press("Common_003");
    WaitUntilGone("ConfirmationPopup");
}

} // namespace
} // namespace ostrel::test

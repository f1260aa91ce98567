/*
 * Drives the details popup of a tournament: how the entry fee is split over the wallet, joining
 * with its retries and refusals, and sharing the card. OpenCup adds a cup to the sandbox, loads
 * the list and opens the cup's details, so tests set the config and the wallet before it. CupPath
 * needs the id that AddCup stores, which is why failures of the join request are staged after
 * OpenCup and before the button is pressed.
 */
#include "e2e/ludo/TournamentPlayer.h"
#include "platform/text/Format.h"
#include "support/FakeDevice.h"

#include <QDir>

namespace ostrel::test {
namespace {

const QString Share = ludo::KDO_PopupNames::TOURNAMENT_DETAILS_SHARE_POPUP;

class TournamentDetails : public TournamentPlayer {
protected:
    void OpenCup(const Json& plan = Json::Object())
    {
        AddCup(plan);
        OpenTournaments();
        OpenCard("Test Cup");
    }
};

TEST_F(TournamentDetails, BreaksTheFeeDownAndJoiningTakesIt)
{
    sandbox.SetConfig({{"commissions", Json{{"bonusCommission", "10"}}}});
    sandbox.SetWallet({{"main", 50}, {"win", 60}, {"bonus", 30}});
    OpenCup({{"fee", 100}, {"startsIn", 55}});
    EXPECT_EQ(Text("walletText"), "₹ 140.00");
    const auto part = [this](const char* key) { return Translated(key) + " " + Translated("Symbol_009"); };
    // The fee of 100 takes 10 from the bonus, though 30 is there, then all 50 of the main balance,
    // and the remaining 40 from the winnings. That leaves 20 of each of the last two, the ₹ 40.00
    // checked after joining.
    EXPECT_EQ(Text("betCalculationText"),
              Format("{0}\n{1} ₹ 50.00 {2} ₹ 40.00 {3} ₹ 10.00", Translated("KDO_PlayClassic_005"), part("Wallet_002"),
                     part("Wallet_004"), part("Wallet_006")));
    Press("Yellow");
    Step(0.3);
    Screenshot(Details);

    // The first request fails, and Join stays locked while it is repeated.
    sandbox.Intercept(CupPath("join"), {.status = 500, .times = 1});
    Press("joinButton");
    EXPECT_FALSE(IsEnabled("joinButton"));
    Answer("yesButton");
    WaitFor("KDO_TournamentDetails_009");
    WaitUntilGone(Dialog);
    // The failed request and its repetition; a third would mean that the locked button let a press
    // through.
    EXPECT_EQ(sandbox.Count(CupPath("join")), 2);
    EXPECT_FALSE(IsEnabled("joinButton"));
    EXPECT_EQ(Text(Details + "/playersCountText"), "3/4");
    EXPECT_EQ(Text("walletBalanceText"), "₹ 40.00");
    Step(20);
    Screenshot(Details + "-joined");

    Press(Details + "/closeButton");
    Press(Joined);
    WaitFor("Test Cup");
    EXPECT_EQ(Text("viewButton"), Translated("KDO_TournamentCard_010") + " ₹ 100.00");
}

TEST_F(TournamentDetails, AJoinWhoseAnswerWasLostIsTakenAsJoinedWhenTheRetryIsRefused)
{
    OpenCup();
    // The request arrives but its answer is cut off, so the server refuses the retry as a second
    // join. The client has to read that refusal as success.
    sandbox.Intercept(CupPath("join"), {.cut = true, .times = 1});
    Press("joinButton");
    Answer("yesButton");
    WaitUntil([this] { return sandbox.Count(CupPath("join")) == 2; });
    WaitFor("animationSection");
    EXPECT_THAT(Panels(), testing::Contains(Details));
    EXPECT_FALSE(Shows("You have already joined this tournament. Please join another tournament."));
}

TEST_F(TournamentDetails, TooLittleBalanceIsRefusedWhateverTheBonus)
{
    // Main and winnings come to 9, and the 500 of bonus cannot make up the rest. The refusal is
    // the client's own: no join request goes out.
    sandbox.SetWallet({{"main", 4}, {"win", 5}, {"bonus", 500}});
    OpenCup();
    Press("joinButton");
    WaitForPanel(Dialog);
    EXPECT_TRUE(Shows("KDO_TournamentDetails_011"));
    EXPECT_EQ(sandbox.Count(CupPath("join")), 0);
}

TEST_F(TournamentDetails, AFullTournamentIsRefused)
{
    OpenCup();
    // The cup fills while its details are open, so the count must change without a reload.
    sandbox.Control("ludoTournamentFill");
    EXPECT_EQ(Text(Details + "/playersCountText"), "4/4");
    Press("joinButton");
    WaitForPanel(Dialog);
    // The server's words, then ours in the player's language.
    EXPECT_EQ(Text("messageText"), "This tournament is full. " + Translated("KDO_TournamentDetails_505"));
    Answer("yesButton");
    WaitUntilGone(Details);
    EXPECT_EQ(OwnPanels(), QStringList{Lobby});
}

TEST_F(TournamentDetails, AJoinThatIsGivenUpCanBeTriedUntilRegistrationCloses)
{
    OpenCup();
    // Without a number of times every attempt fails, so the player stays unjoined until
    // registration closes.
    sandbox.Intercept(CupPath("join"), {.status = 500});
    Press("joinButton");
    Answer("noButton");
    EXPECT_TRUE(IsEnabled("joinButton"));

    WaitFor("KDO_TournamentDetails_013");
    Answer("yesButton");
    WaitUntilGone(Details);
}

TEST_F(TournamentDetails, TheCardIsSharedAsAPictureWithItsLink)
{
    OpenCup();
    Press(Details + "/shareButton");
    WaitForPanel(Share);
    Screenshot(Share);
    WaitUntilGone(Share, 3);

    // The expected link is read from the list that the server sent, as it differs from cup to cup.
    const QString link = sandbox.Sent("/ludo/tournament").last().body["items"].At(0)["shareLink"].AsText();
    EXPECT_EQ(Machine().Clipboard, "Hey there, join the ludo tournament at " + link);
    EXPECT_TRUE(QFile::exists(DataPath("Screenshot.png")));
    EXPECT_TRUE(IsShown(Details));
}

TEST_F(TournamentDetails, TheSharePopupClosesWhenNoPictureCanBeTaken)
{
    OpenTournaments();
    // A directory in the place of the picture makes writing the file fail. Without it the test
    // would prove nothing, hence the ASSERT.
    ASSERT_TRUE(QDir().mkpath(DataPath("Screenshot.png")));
    Press("shareButton[0]");
    WaitForPanel(Share);
    WaitUntilGone(Share, 3);
    EXPECT_EQ(Machine().Clipboard, "");
}

} // namespace
} // namespace ostrel::test

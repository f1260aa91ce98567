/*
 * Checks the popup with a tournament's details: the split of the fee, the ways in which an entry
 * is refused, opening by a link, and sharing. The tests set up the sandbox's wallet or answers,
 * reach the popup through OpenDetails or a link, and press its buttons. They then compare the
 * panels and texts on screen with the sandbox's wallet and the requests it has counted.
 */
#include "core/signals/MVK_AppSignals.h"
#include "e2e/megatournament/MegaPlayer.h"
#include "support/FakeDevice.h"
#include "ui/buttons/Button.h"

#include <QFile>

namespace ostrel::test {
namespace {

using testing::HasSubstr;

class MegaTournamentDetails : public MegaPlayer {
protected:
    static inline const QString Details = megatournament::MT_PanelConstants::MT_PopupNames::TournamentDetailsPopup;

    void OpenDetails(const QString& name)
    {
        OpenLobby();
        ScrollTo(name);
        Press(name + "/viewCardButton");
        WaitForPanel(Details);
        Step(0.5);
    }
    // The sandbox's own balance, not the one on screen; its amounts are texts with two decimals.
    Json Wallet() { return sandbox.Control("player")["wallet"]; }
};

TEST_F(MegaTournamentDetails, BreaksTheFeeDownAndPlayingTakesIt)
{
    // The three parts add up to a fee of 10: the bonus gives 1 and goes from 5 to 4, main gives
    // all its 3, and win gives the remaining 6 and goes from 100 to 94.
    sandbox.SetWallet({{"main", 3}, {"win", 100}, {"bonus", 5}});
    OpenDetails("Solo Sprint");
    EXPECT_EQ(Text("numberEntriesRemainingText"), "2");
    EXPECT_EQ(Text("yourScoreValueText"), "0");
    EXPECT_EQ(Text("timerHeaderText"), Translated("MT_TournamentLeaderboard_013"));
    EXPECT_THAT(Text("timerText").toStdString(), testing::MatchesRegex("89m [0-9]{2}s"));
    // Line breaks and runs of spaces become single spaces, so the layout of the text does not
    // matter to the searches below.
    const QString split = Text("moneyDeductionText").simplified();
    EXPECT_THAT(split.toStdString(), HasSubstr("₹ 3.00"));
    EXPECT_THAT(split.toStdString(), HasSubstr("₹ 6.00"));
    EXPECT_THAT(split.toStdString(), HasSubstr("₹ 1.00"));
    EXPECT_FALSE(IsShown("tournamentCompletionText"));
    Screenshot(Details);

    Press("playButton");
    WaitUntilGone(Details);
    EXPECT_EQ(sandbox.Last("ZizeDureVuzavorive playTournamentGame").body["tournamentId"].AsText(), "M1002");
    EXPECT_EQ(Wallet(), Json::Parse(R"({"main": "0.00", "win": "94.00", "bonus": "4.00"})"));
}

TEST_F(MegaTournamentDetails, AFullTournamentAndMaintenanceAreRefused)
{
    OpenDetails("Full House");
    Press("playButton");
    WaitForPanel(Dialog);
    EXPECT_TRUE(Shows(Translated("MT_Error_004")));
    Screenshot(Details + "-full");
    Press("Common_003");
    WaitUntilGone(Dialog);
    // A refusal must leave the button usable, since the popup stays open and play is pressed
    // again.
    EXPECT_TRUE(Find<Button>("playButton").IsInteractable());

    // Under maintenance the same press ends in the lobby, with the details closed, instead of in a
    // dialog over them.
    sandbox.Control("megaSetup", {{"maintenance", true}});
    Press("playButton");
    WaitUntilGone(Details);
    WaitForPanel(Lobby);
}

TEST_F(MegaTournamentDetails, AServersRefusalIsShownAsThePlainTextItIs)
{
    // Drops the exchange once, so that the exception pushed below is the only answer to the press.
    sandbox.Intercept("ZizeDureVuzavorive playTournamentGame", {.drop = true, .times = 1});
    OpenDetails("Solo Sprint");
    Press("playButton");
    Step(0.5);
    // Holds tags and a bare ampersand: a label that read it as rich text would swallow the tags,
    // and the search for the whole message would fail.
    const QString message = "Entries <b>closed</b> & <a href='x'>why</a>";
    sandbox.Push("ZizeDureVuzavorive", "exception", {{"code", 400}, {"message", message}});
    WaitForPanel(Dialog);
    EXPECT_TRUE(Shows(message));
    Press("Common_003");
    WaitUntilGone(Dialog);
    EXPECT_TRUE(Find<Button>("playButton").IsInteractable());
}

TEST_F(MegaTournamentDetails, TooLittleBalanceIsRefusedWhateverTheBonus)
{
    sandbox.SetWallet({{"main", 2}, {"win", 5}, {"bonus", 100}});
    OpenDetails("Full House");
    EXPECT_EQ(Text("moneyDeductionText"), Translated("MT_PlayClassic_006"));
    Press("playButton");
    WaitForPanel("MT_LowBalancePopup_Bundle");
    Screenshot("MT_LowBalancePopup_Bundle");
    Press("MT_LowBalancePopup_Bundle/closeButton");
    WaitUntilGone("MT_LowBalancePopup_Bundle");
    // The refusal comes from the application itself: no request to play has reached the sandbox.
    EXPECT_EQ(sandbox.Count("ZizeDureVuzavorive playTournamentGame"), 0);
    EXPECT_TRUE(Find<Button>("playButton").IsInteractable());
}

TEST_F(MegaTournamentDetails, ALinkOpensTheDetailsOrSaysThatRegistrationIsClosed)
{
    OpenLobby();
    OpenLink("osg://ZizeDureVuzavorive/tournamentId=M1003");
    WaitForPanel(Details);
    EXPECT_EQ(Text(Details + "/titleText"), "Weekend Warrior");
    Press(Details + "/closebutton");
    WaitUntilGone(Details);

    OpenLink("osg://ZizeDureVuzavorive/tournamentId=M1007");
    WaitForPanel(Dialog);
    EXPECT_TRUE(Shows(Translated("MT_Error_007")));
    Screenshot("MT_TournamentClosedAlert");
    Press("Common_003");
    WaitUntilGone(Dialog);

    // Counted first, because the links above may have asked already. The id ".." would mean the
    // parent directory in a request's path; the dialog must come without any new request.
    const int asked = sandbox.Count("/ludo/mega-tournament/*");
    OpenLink("osg://ZizeDureVuzavorive/tournamentId=..");
    WaitForPanel(Dialog);
    EXPECT_EQ(sandbox.Count("/ludo/mega-tournament/*"), asked);
}

TEST_F(MegaTournamentDetails, TheCardIsSharedAsAPictureWithTheInvitation)
{
    const QString share = megatournament::MT_PanelConstants::MT_PopupNames::TournamentSharePopup;
    OpenDetails("Weekend Warrior");
    Press(Details + "/shareButton");
    WaitForPanel(share);
    Screenshot(share);
    // Nothing is pressed here: the popup has to close by itself within the 3 seconds.
    WaitUntilGone(share, 3);
    EXPECT_EQ(Machine().Clipboard, "Hey there, join the ludo tournament at osg://ZizeDureVuzavorive");
    EXPECT_TRUE(QFile::exists(DataPath("Screenshot.png")));
    EXPECT_TRUE(IsShown(Details));

    // Back in the application before the sheet has opened: the popup goes, and nothing is shared.
    Machine().Clipboard.clear();
    Press(Details + "/shareButton");
    WaitForPanel(share);
    Get<MVK_AppSignals>().OnApplicationFocus.Dispatch(true);
    WaitUntilGone(share, 0.5);
    // Waits as long as the first sharing was given, so that one still under way would have filled
    // the clipboard by now.
    Step(3);
    EXPECT_TRUE(Machine().Clipboard.isEmpty());
}

} // namespace
} // namespace ostrel::test

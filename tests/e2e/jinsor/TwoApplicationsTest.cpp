#include "e2e/jinsor/JinsorPlayer.h"

#include "games/jinsor/bets/JNS_AllBetsView.h"

namespace ostrel::test {
namespace {

using namespace jinsor;

const QString GuestNumber = "9123456789";
const QString HostName = "User543210";
const QString GuestName = "User456789";
constexpr double HostStake = 40;
constexpr double GuestStake = 30;

/// The other player's bet as this screen's list holds it: `{stake, cashout}`, or null while it has none.
Json BetOf(const JNS_AllBetsView& bets, const QString& name)
{
    const auto found = std::ranges::find_if(bets.Records(), [&](const auto& bet) { return bet->username == name; });
    if (found == bets.Records().end())
        return {};
    return {{"stake", (*found)->betAmount}, {"cashout", (*found)->cashoutAmount}};
}

/// Two running applications, each with its own data folder and player, bet in one round and see each other's bets and
/// cash-outs. The guest is a copy of this test in another process, which plays the roles below.
class JinsorTwoApplications : public JinsorPlayer {
protected:
    void SetUp() override
    {
        const Partner::Roles guest{
            {"signIn", Partner::Doing([this] { StartSignedIn(); })},
            {"openGame", Partner::Doing([this] { OpenGame(); })},
            {"bet",
             [this](const Json& stake) {
                 Bet(stake.AsDouble());
                 return Json();
             }},
            {"cashOut", Partner::Doing([this] { Press("cashoutButton"); })},
            {"betOf", [this](const Json& name) { return BetOf(Find<JNS_AllBetsView>("allBetsView"), name.AsText()); }},
        };
        if (ServeAsPartner(guest))
            GTEST_SKIP() << "played the guest";
    }

    /// Until both screens hold the other's bet with a cash-out as the sandbox paid it, or none.
    void WaitForBets(Partner& guest, double hostCashout, double guestCashout)
    {
        const auto& bets = Find<JNS_AllBetsView>("allBetsView");
        const Json guestBet{{"stake", GuestStake}, {"cashout", guestCashout}};
        const Json hostBet{{"stake", HostStake}, {"cashout", hostCashout}};
        WaitUntil([&] { return BetOf(bets, GuestName) == guestBet && guest.Run("betOf", HostName) == hostBet; });
    }

    /// What the sandbox paid the host, or else the guest, the one other player of the round.
    double PaidTo(bool isHost)
    {
        const Json round = Round();
        for (const Json& bet : round["bets"].Items()) {
            if (bet["isMine"].AsBool() == isHost)
                return bet["cashoutAmount"].AsDouble();
        }
        ADD_FAILURE() << (isHost ? "The host" : "The guest") << " has no bet";
        return 0;
    }
};

TEST_F(JinsorTwoApplications, BetInOneRoundAndSeeEachOthersCashOuts)
{
    Partner& guest = StartPartner(GuestNumber);
    ScriptRounds({1.3, 2.5});
    guest.Run("signIn");
    OpenGame();
    guest.Run("openGame");
    WaitForNextRound();

    Bet(HostStake);
    guest.Run("bet", GuestStake);
    WaitForBets(guest, 0, 0);

    WaitForMultiplier(1.2);
    Press("cashoutButton");
    WaitForBets(guest, PaidTo(true), 0);
    WaitForMultiplier(1.5);
    guest.Run("cashOut");
    WaitForBets(guest, PaidTo(true), PaidTo(false));
    EXPECT_GT(PaidTo(false) / GuestStake, PaidTo(true) / HostStake);
    WaitForPhase("crashed");
    EXPECT_TRUE(Shows(GuestName));
    guest.End();
}

} // namespace
} // namespace ostrel::test

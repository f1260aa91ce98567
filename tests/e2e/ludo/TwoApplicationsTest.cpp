#include "driver/TwoApplications.h"
#include "e2e/ludo/LudoPlayer.h"
#include "games/ludo/match/model/KDO_IBoardModel.h"
#include "games/ludo/match/model/KDO_IGameplayModel.h"

namespace ostrel::test {
namespace {

using namespace ludo;
using testing::ElementsAre;

MATCHER_P(Holds, text, "")
{
    return arg.contains(text);
}

MATCHER_P(BeginsWith, text, "")
{
    return arg.startsWith(text);
}

constexpr double MoneyAtFirst = 800;
constexpr double Fee = 5;
constexpr double Prize = 9;

/// The host sits at PL1 and begins, the guest opposite. The host's three dice of a turn take a pawn 17 steps, so it
/// brings two pawns home in seven turns, while the guest's ones never land where a pawn of the host's stands.
const QList<int> HostDice{6, 6, 5, 6, 6, 5, 6, 6, 5, 5, 6, 6, 5, 6, 6, 5, 6, 6, 5, 5};
constexpr int GuestTurns = 6;
/// No match comes near it; it ends a test whose presses have no effect.
constexpr int MostActions = 200;

Json ToJson(const QStringList& texts)
{
    Json list = Json::Array();
    for (const QString& text : texts)
        list.Append(text);
    return list;
}

QStringList ToTexts(const Json& list)
{
    QStringList texts;
    for (const Json& text : list.Items())
        texts.append(text.AsText());
    return texts;
}

/// Two running applications play one match against each other.
class LudoTwoApplications : public TwoApplications<LudoPlayer> {
protected:
    Partner::Roles GuestRoles() override
    {
        return {
            {"signIn", Partner::Doing([this] { StartSignedIn(); })},
            {"joinByInvitation", [this](const Json& opponent) { return JoinByInvitation(opponent.AsText()); }},
            {"isAsked", [this](const Json&) { return Json(IsBoardShown() && IsMyTurn()); }},
            {"act", Partner::Doing([this] { ActOnWhatIsShown(); })},
            {"tapOutOfTurn", Partner::Doing([this] { TapOutOfTurn(); })},
            {"result", [this](const Json&) { return Result(); }},
            {"afterTheMatch", [this](const Json& balance) { return AfterTheMatch(balance.AsText()); }},
        };
    }

    /// Follows the invitation that the host's search sends, waits for the match, and tells whether it names the
    /// opponent.
    Json JoinByInvitation(const QString& opponent)
    {
        WaitFor("deeplinkButton");
        Press("deeplinkButton");
        WaitForMatch();
        return bool(Shows(opponent));
    }

    /// Taps the own die and a pawn while the other player's turn runs.
    void TapOutOfTurn()
    {
        Press("myDice");
        const QQuickItem* pawn =
            Get<KDO_IBoardModel>().FindPawn(QString("PW%1-1").arg(Get<KDO_IGameplayModel>().MyPlayerId().back()));
        TapAt(*pawn);
        Step();
    }

    /// The result screen that opens, and the standings on it.
    Json Result()
    {
        const QStringList screens{KDO_ScreenNames::WINNER_SCREEN, KDO_ScreenNames::LOST_SCREEN};
        QString screen;
        WaitUntil([&] {
            const QStringList open = Panels();
            const auto found =
                std::ranges::find_if(open, [&](const QString& panel) { return screens.contains(panel); });
            screen = found == open.end() ? QString() : *found;
            return !screen.isEmpty();
        });
        WaitForPanel(screen);
        Step(1.2);
        return {{"screen", screen}, {"standings", ToJson(Texts("resultPlayersData"))}};
    }

    /// From the result screen: waits for the lobby to show the balance, and returns the game history's amounts.
    Json AfterTheMatch(const QString& balance)
    {
        Press("homeButton");
        WaitForPanel(KDO_ScreenNames::LOBBY_SCREEN);
        WaitFor(balance);
        Press("MVK_HeaderView/backButton");
        WaitForPanel("HomeScreen");
        OpenLink("osg://Account/GameHistory");
        WaitForPanel("GameHistoryPopup");
        WaitFor("KDO_GameHistoryCellView");
        return {{"amounts", ToJson(Texts("KDO_GameHistoryCellView/winOrLossText"))},
                {"tables", ToJson(Texts("KDO_GameHistoryCellView/tableIdText"))}};
    }

    /// Whenever a player is asked, its screen has caught up with the other's last move.
    void ActOnWhatIsShown()
    {
        EXPECT_TRUE(BoardMatches());
        Act();
    }

    int RequestsAtTheTable() { return sandbox.Count("Ludo rollDice") + sandbox.Count("Ludo movePawn"); }

    /// Each plays when its own screen asks it to, until the board has gone from this one. Once each, the one whose
    /// turn it is not taps first.
    void PlayEachOther(Partner& guest)
    {
        bool hasGuestTapped = false;
        bool hasHostTapped = false;
        for (int actions = 0; actions < MostActions; ++actions) {
            WaitUntil([&] { return !IsBoardShown() || IsMyTurn() || guest.Run("isAsked").AsBool(); }, RoundPatience);
            if (!IsBoardShown())
                return;
            const int requests = RequestsAtTheTable();
            if (IsMyTurn() && !std::exchange(hasGuestTapped, true)) {
                guest.Run("tapOutOfTurn");
                EXPECT_EQ(RequestsAtTheTable(), requests) << "the guest's tap out of turn";
            } else if (!IsMyTurn() && !std::exchange(hasHostTapped, true)) {
                Press("myDice");
                EXPECT_EQ(RequestsAtTheTable(), requests) << "the host's tap out of turn";
            }
            if (IsMyTurn())
                ActOnWhatIsShown();
            else
                guest.Run("act");
        }
        FAIL() << "The match does not come to an end";
    }
};

TEST_F(LudoTwoApplications, PlayAMatchAgainstEachOther)
{
    Partner& guest = StartGuest();
    ScriptDice(HostDice);
    sandbox.Control("ludoDice", {{"mine", Json::Array(QList<Json>(GuestTurns, 1))}, {"mobileNo", GuestNumber}});
    guest.Run("signIn");

    OpenLobby();
    PressTable("quick-2-5");
    EXPECT_TRUE(guest.Run("joinByInvitation", HostName).AsBool());
    WaitForMatch();
    EXPECT_TRUE(Shows(GuestName));
    const Json table = Table();
    EXPECT_EQ(table["names"], (Json{{"PL1", HostName}, {"PL2", GuestName}}));

    PlayEachOther(guest);
    // A roll and a move for each die, and not one more.
    EXPECT_EQ(sandbox.Count("Ludo rollDice"), HostDice.size() + GuestTurns);
    EXPECT_EQ(sandbox.Count("Ludo movePawn"), HostDice.size() + GuestTurns);
    EXPECT_EQ(Table()["winners"], Json::Array({"PL1"}));

    const auto standings = ElementsAre(testing::AllOf(Holds(HostName), Holds(Rupees(Prize))),
                                       testing::AllOf(Holds(GuestName), Holds("₹ 0")));
    const Json won = Result();
    EXPECT_EQ(won["screen"].AsText(), KDO_ScreenNames::WINNER_SCREEN);
    EXPECT_THAT(ToTexts(won["standings"]), standings);
    EXPECT_TRUE(Shows(table["tableId"].AsText()));
    const Json lost = guest.Run("result");
    EXPECT_EQ(lost["screen"].AsText(), KDO_ScreenNames::LOST_SCREEN);
    EXPECT_THAT(ToTexts(lost["standings"]), standings);

    const Json hostAfter = AfterTheMatch(Rupees(MoneyAtFirst - Fee + Prize));
    EXPECT_THAT(ToTexts(hostAfter["amounts"]), ElementsAre(Rupees(Prize)));
    const Json guestAfter = guest.Run("afterTheMatch", Rupees(MoneyAtFirst - Fee));
    EXPECT_THAT(ToTexts(guestAfter["amounts"]), ElementsAre(Rupees(Fee)));
    for (const Json& after : {hostAfter, guestAfter})
        EXPECT_THAT(ToTexts(after["tables"]), ElementsAre(BeginsWith(table["tableId"].AsText())));
}

} // namespace
} // namespace ostrel::test

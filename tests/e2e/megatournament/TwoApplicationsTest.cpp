#include "driver/TwoApplications.h"
#include "e2e/megatournament/MegaGame.h"
#include "games/megatournament/leaderboard/MT_ITournamentLeaderboardModel.h"

namespace ostrel::test {
namespace {

using namespace megatournament;

const QString Cup = "Two Player Cup";
/// Well over the actions of two games of a few moves.
constexpr int MostActions = 200;

/// The score that a finished game ranks with.
double FinalScore(const Json& game)
{
    return game["score"].AsDouble() + game["totalBonus"].AsDouble();
}

using Scores = std::map<QString, double>;

Scores ScoresOf(const Json& rows)
{
    Scores scores;
    for (const Json& row : rows.Items())
        scores[row["name"].AsText()] = row["score"].AsDouble();
    return scores;
}

/// Two running applications, each with its own data folder and player, play entries of one tournament at the same
/// time, and each ranks the other's entry beside its own. The guest is a copy of this test in another process.
class MegaTournamentTwoApplications : public TwoApplications<MegaGame> {
protected:
    Partner::Roles GuestRoles() override
    {
        return {
            {"enter", Partner::Doing([this] { StartEntry(Cup); })},
            {"game", [this](const Json&) { return Game(); }},
            {"canAct", [this](const Json&) { return Json(CanAct()); }},
            {"act", Partner::Doing([this] {
                 ExpectTheSandboxsBoard();
                 Act();
             })},
            {"isOver", [this](const Json&) { return Json(Panels().contains(Gameover)); }},
            {"leaderboard", [this](const Json&) { return Leaderboard(); }},
        };
    }

    bool CanAct() { return !Panels().contains(Gameover) && IsMyTurn() && Game()["status"].AsText() == "playing"; }

    void ExpectTheSandboxsBoard()
    {
        WaitForBoard();
        EXPECT_TRUE(BoardMatches());
    }

    /// Each acts whenever its own screen asks it to, until both games are over.
    void PlayEachOther(Partner& guest)
    {
        for (int actions = 0; actions < MostActions && !HasFailure(); ++actions) {
            const bool isOver = Panels().contains(Gameover);
            if (isOver && guest.Run("isOver").AsBool())
                return;
            bool acted = false;
            if (CanAct()) {
                ExpectTheSandboxsBoard();
                Act();
                acted = true;
            }
            if (guest.Run("canAct").AsBool()) {
                guest.Run("act");
                acted = true;
            }
            if (!acted)
                Step(0.25);
        }
        FAIL() << "The two games do not come to an end";
    }

    /// The rows of the leaderboard that the game-over screen opens, best first, each shown.
    Json Leaderboard()
    {
        Press("leaderboardButton");
        WaitForPanel(MT_PanelConstants::MT_PopupNames::LeaderboardPopup);
        WaitFor("MT_TournamentLeaderboardCellView");
        Step(0.5);
        Json rows = Json::Array();
        double above = std::numeric_limits<double>::max();
        for (const MT_TournamentLeaderboardVo& row : Get<MT_ITournamentLeaderboardModel>().leaderboardData()) {
            EXPECT_TRUE(Shows(row.username));
            EXPECT_LE(row.score, above) << row.username.toStdString() << " ranks above a better score";
            above = row.score;
            rows.Append(Json{{"name", row.username}, {"score", row.score}});
        }
        return rows;
    }
};

TEST_F(MegaTournamentTwoApplications, PlayEntriesOfOneTournamentAtOnceAndRankThemOnItsLeaderboard)
{
    Partner& guest = StartGuest();
    sandbox.Control("megaTournament", {{"name", Cup}, {"entries", 0}, {"perPlayer", 2}});
    SetUpGames({{"totalMoves", 6}, {"turnSeconds", 120}});
    // The first roll of each is a six, so that both bring a pawn out and score.
    ScriptDice({6, 6});
    guest.Run("openLobby");
    guest.Run("enter");
    StartEntry(Cup);
    EXPECT_NE(Game()["tableId"], guest.Run("game")["tableId"]);

    PlayEachOther(guest);
    const Scores scores{{HostName, FinalScore(Game())}, {GuestName, FinalScore(guest.Run("game"))}};
    EXPECT_EQ(ScoresOf(Leaderboard()), scores);
    EXPECT_EQ(ScoresOf(guest.Run("leaderboard")), scores);
    guest.End();
}

} // namespace
} // namespace ostrel::test

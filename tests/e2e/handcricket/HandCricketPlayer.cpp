#include "e2e/handcricket/HandCricketPlayer.h"

#include "driver/DriverError.h"
#include "driver/Finder.h"
#include "driver/Pointer.h"
#include "games/common/tables/SeatedResultPopupView.h"
#include "games/handcricket/lobby/HC_TableCellView.h"
#include "games/handcricket/play/HC_RunsPadView.h"
#include "games/handcricket/seats/HC_PlayerView.h"
#include "games/handcricket/table/HC_GameplayScreenView.h"

namespace ostrel::test {
namespace {

using namespace handcricket;
using namespace HC_PanelConstants;

/// Two innings of six balls are twelve picks; this ends a test whose presses have no effect.
constexpr int MostPicks = 40;
constexpr double BallPatience = 60;

} // namespace

HandCricketPlayer::HandCricketPlayer()
    : SeatedGamePlayer({
        .id = "HandCricket",
        .controls = "hc",
        .lobbyScreen = HC_ScreenNames::LOBBY_SCREEN,
        .gameplayScreen = HC_ScreenNames::GAMEPLAY_SCREEN,
        .playerInfoPopup = HC_PopupNames::PLAYER_INFO_POPUP,
        .cellClass = "HC_TableCellView",
        .tableTypeOf =
            [](QQuickItem* item) {
                auto* cell = qobject_cast<HC_TableCellView*>(item);
                return cell ? cell->TableTypeVo.tableTypeId : QString();
            },
    })
{
}

QList<int> HandCricketPlayer::PickableRuns()
{
    QList<int> runs;
    if (!Panels().contains(HC_ScreenNames::GAMEPLAY_SCREEN))
        return runs;
    auto& pad = Find<HC_RunsPadView>("HC_RunsPadView");
    if (!pad.isVisible())
        return runs;
    for (qsizetype i = 0; i < pad.numberButtons.size(); ++i) {
        if (pad.numberButtons[i]->TakesInput())
            runs.append(int(i) + 1);
    }
    return runs;
}

bool HandCricketPlayer::Pick(int runs)
{
    const QList<int> open = PickableRuns();
    if (open.isEmpty())
        return false;
    const int pick = open.contains(runs) ? runs : open.first();
    Press(Find<HC_RunsPadView>("HC_RunsPadView").numberButtons[pick - 1].Get());
    return true;
}

void HandCricketPlayer::ExpectTheSandboxsTable(bool withLimits)
{
    const Json table = Table();
    auto& screen = Find<HC_GameplayScreenView>(HC_ScreenNames::GAMEPLAY_SCREEN);
    const QString mine = table["mySeat"].AsText();
    const QString batting = table["batting"].AsText();
    QStringList balls;
    for (const Json& ball : table["balls"].Items())
        balls.append(ball.AsText() == "-1" ? "W" : ball.AsText());
    for (const Ref<HC_PlayerView>& seat : std::as_const(screen.playersView)) {
        const QString id = seat->PlayerId();
        const Json score = table["scores"][id];
        EXPECT_EQ(seat->scoreText->PlainText(), score["score"].AsText() + "-" + score["wickets"].AsText())
            << id.toStdString();
        // Both seats list the innings' balls.
        EXPECT_EQ(ShownBalls(*seat), balls) << id.toStdString();
        if (id != batting)
            continue;
        EXPECT_EQ(screen.ballsLeftText->PlainText(), QString::number(6 - balls.size()));
        EXPECT_EQ(screen.wicketsLeftText->PlainText(),
                  QString::number(table["wickets"].AsInt() - score["wickets"].AsInt()));
    }
    if (!withLimits)
        return;
    QStringList limits;
    for (const Ref<Label>& limit : std::as_const(screen.runsPad->runsLimitText))
        limits.append(limit->PlainText());
    QStringList expected;
    for (const Json& limit : table["limits"][mine].Items())
        expected.append(limit.AsText());
    EXPECT_EQ(limits, expected);
}

QStringList HandCricketPlayer::ShownBalls(HC_PlayerView& seat)
{
    QStringList shown;
    for (const Ref<Label>& ball : std::as_const(seat.oversText)) {
        if (!ball->PlainText().isEmpty())
            shown.append(ball->PlainText());
    }
    return shown;
}

void HandCricketPlayer::ExpectTheLastBall()
{
    // The hands open a moment after the ball's end; until then the seats show the ball before.
    const int played = int(Table()["balls"].Items().size());
    auto& screen = Find<HC_GameplayScreenView>(HC_ScreenNames::GAMEPLAY_SCREEN);
    WaitUntil([&] { return ShownBalls(*screen.playersView[0]).size() == played; }, 5);
    // The limits on screen are the last ball's, before its picks.
    ExpectTheSandboxsTable(false);
}

void HandCricketPlayer::PlayToTheResult(bool checkEachBall)
{
    const auto hasResult = [this] { return Panels().contains(HC_PopupNames::RESULT_POPUP); };
    // The first innings' last ball shows only until the second innings begins: it is held once in between.
    bool isFirstInningsHeld = !checkEachBall;
    const auto firstInningsIsOver = [this] {
        // The sandbox has a table once the client has heard of an innings.
        if (!Panels().contains(HC_ScreenNames::GAMEPLAY_SCREEN)
            || !Find<HC_GameplayScreenView>(HC_ScreenNames::GAMEPLAY_SCREEN).InningStartVo())
            return false;
        const Json table = Table();
        return table["innings"].AsInt() == 1 && table["over"].AsBool();
    };
    for (int picks = 0; !hasResult(); ++picks) {
        if (picks > MostPicks)
            throw DriverError("The match does not end");
        WaitUntil(
            [&] { return hasResult() || !PickableRuns().isEmpty() || (!isFirstInningsHeld && firstInningsIsOver()); },
            BallPatience);
        if (!isFirstInningsHeld && !hasResult() && firstInningsIsOver()) {
            isFirstInningsHeld = true;
            ExpectTheLastBall();
            EXPECT_EQ(Table()["innings"].AsInt(), 1) << "held after the second innings began";
            continue;
        }
        if (checkEachBall && !hasResult())
            ExpectTheSandboxsTable();
        // A player presses a moment after the ball opens, not in the frame that opens it.
        Step();
        Pick();
        Step();
    }
    if (!checkEachBall)
        return;
    // The seats under the result show the match's last ball, and its rows the innings' final scores.
    ExpectTheLastBall();
    const Json table = Table();
    QStringList scores;
    for (const auto& [id, score] : table["scores"].Members())
        scores.append(QString::number(score["score"].AsInt()));
    // The rows are filled a frame after the popup opens, as it fades in.
    auto& popup = Find<games::SeatedResultPopupView>(HC_PopupNames::RESULT_POPUP);
    WaitUntil([&] { return popup.opacity() == 1; }, 5);
    QStringList shown;
    for (const auto& row : std::as_const(popup.resultPlayersData)) {
        if (row->isVisible())
            shown.append(row->TotalScore->PlainText());
    }
    scores.sort();
    shown.sort();
    EXPECT_EQ(shown, scores);
}

} // namespace ostrel::test

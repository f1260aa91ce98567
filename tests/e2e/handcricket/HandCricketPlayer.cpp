#include "e2e/handcricket/HandCricketPlayer.h"

#include "driver/DriverError.h"
#include "driver/Finder.h"
#include "driver/Pointer.h"
#include "games/common/tables/SeatedResultPopupView.h"
#include "games/handcricket/lobby/HC_TableCellView.h"
#include "games/handcricket/play/HC_RunsPadView.h"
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

void HandCricketPlayer::ExpectTheSandboxsTable()
{
    const Json table = Table();
    auto& screen = Find<HC_GameplayScreenView>(HC_ScreenNames::GAMEPLAY_SCREEN);
    const QString mine = table["mySeat"].AsText();
    const QString batting = table["batting"].AsText();
    for (const Ref<HC_PlayerView>& seat : std::as_const(screen.playersView)) {
        const QString id = seat->PlayerId();
        const Json score = table["scores"][id];
        EXPECT_EQ(seat->scoreText->PlainText(), score["score"].AsText() + "-" + score["wickets"].AsText())
            << id.toStdString();
        if (id != batting)
            continue;
        QStringList balls;
        for (const Json& ball : table["balls"].Items())
            balls.append(ball.AsText() == "-1" ? "W" : ball.AsText());
        QStringList shown;
        for (const Ref<Label>& ball : std::as_const(seat->oversText)) {
            if (!ball->PlainText().isEmpty())
                shown.append(ball->PlainText());
        }
        EXPECT_EQ(shown, balls) << id.toStdString();
        EXPECT_EQ(screen.ballsLeftText->PlainText(), QString::number(6 - balls.size()));
        EXPECT_EQ(screen.wicketsLeftText->PlainText(),
                  QString::number(table["wickets"].AsInt() - score["wickets"].AsInt()));
    }
    QStringList limits;
    for (const Ref<Label>& limit : std::as_const(screen.runsPad->runsLimitText))
        limits.append(limit->PlainText());
    QStringList expected;
    for (const Json& limit : table["limits"][mine].Items())
        expected.append(limit.AsText());
    EXPECT_EQ(limits, expected);
}

void HandCricketPlayer::PlayToTheResult(bool checkEachBall)
{
    const auto hasResult = [this] { return Panels().contains(HC_PopupNames::RESULT_POPUP); };
    for (int picks = 0; !hasResult(); ++picks) {
        if (picks > MostPicks)
            throw DriverError("The match does not end");
        WaitUntil([&] { return hasResult() || !PickableRuns().isEmpty(); }, BallPatience);
        if (checkEachBall && !hasResult())
            ExpectTheSandboxsTable();
        Pick();
        Step();
    }
    if (!checkEachBall)
        return;
    // The result's rows hold the innings' final scores, which no ball showed before the end.
    const Json table = Table();
    QStringList scores;
    for (const auto& [id, score] : table["scores"].Members())
        scores.append(QString::number(score["score"].AsInt()));
    QStringList shown;
    for (const auto& row :
         std::as_const(Find<games::SeatedResultPopupView>(HC_PopupNames::RESULT_POPUP).resultPlayersData)) {
        if (row->isVisible())
            shown.append(row->TotalScore->PlainText());
    }
    scores.sort();
    shown.sort();
    EXPECT_EQ(shown, scores);
}

} // namespace ostrel::test

/*
 * Plays the own side of a match through the table screen's buttons and compares that screen with
 * the sandbox's table. PlayingScreen supplies the cached screen from which CanRoll and
 * MovableOwnPawns read what may be pressed; PlayTurn makes one press based on their answers, and
 * PlayToTheResult repeats it until the result popup shows. The answers hold for the moment they
 * are given, so they are asked for again before a press.
 */
#include "e2e/snakesandladders/SnakesAndLaddersPlayer.h"

#include "driver/DriverError.h"
#include "driver/Finder.h"
#include "driver/Pointer.h"
#include "games/snakesandladders/lobby/SNL_TableCellView.h"
#include "games/snakesandladders/table/SNL_GameplayScreenView.h"

namespace ostrel::test {
namespace {

using namespace snakesandladders;
using namespace SNL_PanelConstants;

/// A match of five minutes holds far fewer own turns; this ends a test whose presses have no effect.
constexpr int MostTurns = 300;
constexpr double TurnPatience = 60;

} // namespace

SnakesAndLaddersPlayer::SnakesAndLaddersPlayer()
    : SeatedGamePlayer({
        .id = "SnakesAndLadders",
        .controls = "snl",
        .lobbyScreen = SNL_ScreenNames::LOBBY_SCREEN,
        .gameplayScreen = SNL_ScreenNames::GAMEPLAY_SCREEN,
        .playerInfoPopup = SNL_PopupNames::PLAYER_INFO_POPUP,
        .cellClass = "SNL_TableCellView",
        .tableTypeOf =
            [](QQuickItem* item) {
                // An item of another class casts to null and gives an empty id.
                auto* cell = qobject_cast<SNL_TableCellView*>(item);
                return cell ? cell->TableTypeVo.tableTypeId : QString();
            },
    })
{
}

void SnakesAndLaddersPlayer::Dice(const QList<int>& mine)
{
    sandbox.Control("snlDice", sandbox.Player({{"mine", Json::Array({mine.begin(), mine.end()})}}));
}

SNL_GameplayScreenView* SnakesAndLaddersPlayer::PlayingScreen()
{
    // Searched for once a screen: a search of the whole scene every frame slowed the games on a loaded machine.
    if (!playingScreen || playingScreen->IsClosing()) {
        // Forgotten first, so that the early returns below leave no closing screen cached. A
        // destroyed screen has already turned the QPointer null.
        playingScreen = nullptr;
        // A reconnection opens the screen again, and the one before goes: until it has, either may be found.
        if (Panels().count(SNL_ScreenNames::GAMEPLAY_SCREEN) != 1)
            return nullptr;
        auto& screen = Find<SNL_GameplayScreenView>(SNL_ScreenNames::GAMEPLAY_SCREEN);
        if (screen.IsClosing())
            return nullptr;
        playingScreen = &screen;
    }
    // A screen without seats stays cached but is withheld, so callers may index playersView[0]
    // once they have a pointer.
    return playingScreen->playersView.isEmpty() ? nullptr : playingScreen.data();
}

bool SnakesAndLaddersPlayer::CanRoll()
{
    const SNL_GameplayScreenView* screen = PlayingScreen();
    return screen && screen->myDiceButton->isVisible() && screen->myDiceButton->TakesInput();
}

QList<SNL_PawnView*> SnakesAndLaddersPlayer::MovableOwnPawns()
{
    QList<SNL_PawnView*> movable;
    if (const SNL_GameplayScreenView* screen = PlayingScreen()) {
        // Seat 0 is the own one whatever the player's number.
        for (const Ref<SNL_PawnView>& pawn : std::as_const(screen->playersView[0]->pawns)) {
            if (pawn->isVisible() && pawn->pawnButton->isEnabled() && pawn->pawnButton->TakesInput())
                movable.append(pawn.Get());
        }
    }
    return movable;
}

QStringList SnakesAndLaddersPlayer::MovablePawns()
{
    QStringList ids;
    for (const SNL_PawnView* pawn : MovableOwnPawns())
        ids.append(pawn->PawnId());
    return ids;
}

bool SnakesAndLaddersPlayer::PlayTurn(const QString& pawnId)
{
    // One call makes one press: a roll and the pawn's move after it take two calls.
    if (CanRoll()) {
        Press(PlayingScreen()->myDiceButton.Get());
        return true;
    }
    const QList<SNL_PawnView*> movable = MovableOwnPawns();
    if (movable.isEmpty())
        return false;
    // An id that is empty or may not move falls back to this pawn without an error. A caller who
    // needs a certain pawn first waits until MovablePawns contains it.
    SNL_PawnView* chosen = movable.first();
    for (SNL_PawnView* pawn : movable) {
        if (pawn->PawnId() == pawnId)
            chosen = pawn;
    }
    Press(chosen->pawnButton.Get());
    return true;
}

void SnakesAndLaddersPlayer::ExpectTheSandboxsBoard()
{
    const Json table = Table();
    const auto& screen = Find<SNL_GameplayScreenView>(SNL_ScreenNames::GAMEPLAY_SCREEN);
    for (const Ref<SNL_PlayerView>& seat : std::as_const(screen.playersView)) {
        const QString id = seat->PlayerId();
        if (id.isEmpty() || !seat->IsSeated())
            continue;
        // Entry n - 1 is the score of PLn.
        EXPECT_EQ(seat->scoreText->PlainText(), table["scores"].At(id.mid(2).toInt() - 1).AsText()) << id.toStdString();
        int lives = 0;
        for (const Ref<QQuickItem>& life : std::as_const(seat->card->lives))
            lives += life->isVisible() ? 1 : 0;
        EXPECT_EQ(lives, table["lives"][id].AsInt()) << id.toStdString();
        for (const Ref<SNL_PawnView>& pawn : std::as_const(seat->pawns))
            EXPECT_EQ(pawn->CurrentTile(), table["pawns"][pawn->PawnId()].AsInt()) << pawn->PawnId().toStdString();
    }
}

void SnakesAndLaddersPlayer::PlayToTheResult(bool checkEachTurn)
{
    const auto hasResult = [this] { return Panels().contains(SNL_PopupNames::RESULT_POPUP); };
    for (int turns = 0; !hasResult(); ++turns) {
        // Counts passes, not turns, as a roll and a move take one each: passes 0 to 300 run, and
        // the next throws.
        if (turns > MostTurns)
            throw DriverError("The match does not end");
        // The result ends the wait too, since the match can finish during somebody else's turn.
        WaitUntil([&] { return hasResult() || CanRoll() || !MovablePawns().isEmpty(); }, TurnPatience);
        if (checkEachTurn && !hasResult())
            ExpectTheSandboxsBoard();
        // The answer is ignored: when the result ended the wait, there may be nothing left to
        // press.
        PlayTurn();
        Step();
    }
}

} // namespace ostrel::test

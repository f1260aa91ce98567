#include "e2e/megatournament/MegaGame.h"

#include "driver/DriverError.h"
#include "driver/Finder.h"
#include "e2e/ludo/BoardReading.h"
#include "games/common/board/input/DiceChooser.h"
#include "games/megatournament/game/queue/MT_GameManager.h"
#include "platform/text/Format.h"

namespace ostrel::test {

using namespace megatournament;

namespace {

/// More than the budget of moves would ever take.
constexpr int MostActions = 400;

} // namespace

void MegaGame::ScriptDice(const QList<int>& dice)
{
    sandbox.Control("megaDice", {{"dice", ToJsonValue(dice)}});
}

void MegaGame::StartEntry(const QString& tournament)
{
    if (!IsRunning() || Panels().isEmpty() || !Panels().contains(Lobby))
        OpenLobby();
    ScrollTo(tournament);
    Press(tournament + "/viewCardButton");
    WaitForPanel(MT_PanelConstants::MT_PopupNames::TournamentDetailsPopup);
    Step(0.5);
    Press("playButton");
    WaitForGame();
}

void MegaGame::WaitForGame()
{
    WaitForPanel(Gameplay);
    WaitUntil([this] { return !Get<MT_IGameplayModel>().TurnOf().isEmpty(); });
}

bool MegaGame::IsMyTurn()
{
    const auto& model = Get<MT_IGameplayModel>();
    return IsBoardShown() && model.IsMyTurn() && model.CurrentState() != MT_GameState::waiting;
}

void MegaGame::WaitForMyTurn()
{
    WaitUntil([this] { return IsMyTurn(); });
}

void MegaGame::Act()
{
    WaitForMyTurn();
    if (Get<MT_IGameplayModel>().CurrentState() == MT_GameState::rollDice)
        return Press("myDice");
    const Json move = Game()["moves"].At(0);
    const auto& board = Get<MT_IBoardModel>();
    const games::Pawn* pawn = board.FindPawn(move["pawn"].AsText());
    if (!pawn)
        throw DriverError("There is no pawn " + move["pawn"].AsText());
    Press(pawn->pawnButton);
    if (!board.DiceValueContainer->isVisible())
        return;
    const int die = move["dices"].At(0).AsInt();
    for (games::DiceOption* option : std::as_const(board.DiceValueContainer->options)) {
        if (option->isVisible() && option->die->Value() == die)
            return Press(option);
    }
    throw DriverError(QString("The chooser does not offer a %1").arg(die));
}

void MegaGame::PlayToTheEnd()
{
    for (int actions = 0; actions < MostActions; ++actions) {
        WaitUntil([&] { return Panels().contains(Gameover) || IsMyTurn(); });
        if (Panels().contains(Gameover))
            return;
        if (Game()["status"].AsText() == "playing")
            Act();
        else
            Step();
    }
    throw DriverError("The game does not come to an end");
}

bool MegaGame::IsBoardShown()
{
    return Get<MT_IBoardModel>().IsInitialised;
}

MT_PlayerSeat& MegaGame::Seat()
{
    MT_PlayerSeat* seat = MT_PlayerSeat::Of(Get<MT_IBoardModel>().FindPlayer(MT_PlayerId::PL1));
    if (!seat)
        throw DriverError("The player has no seat");
    return *seat;
}

Json MegaGame::Shown()
{
    const auto& model = Get<MT_IBoardModel>();
    const QQuickItem* board = model.GetBoard();
    Json cells = Json::Object();
    for (const games::BoardPlayer* player : model.Players()) {
        for (const games::Pawn* pawn : player->pawns) {
            if (!pawn->isVisible() || !test::IsShown(pawn->PawnImage))
                continue;
            const QPointF offset =
                pawn->mapToItem(board, pawn->boundingRect().center()) - board->boundingRect().center();
            const QPointF point = offset * games::BoardRules::GridSide / board->width();
            cells.Set(pawn->Id(), CellAt(point, player->PlayerId, MT_PlayerId::PL1));
        }
    }
    const auto lives =
        std::ranges::count_if(Seat().card->lives, [](const QQuickItem* life) { return life->isVisible(); });
    const auto& manager = Find<MT_GameManager>("MT_GameManager");
    return Json{{"pawns", cells},
                {"score", Seat().TotalText()},
                {"lives", int(lives)},
                {"movesLeft", manager.moveLeftText->Text().section(u' ', 0, 0)}};
}

Json MegaGame::Truth()
{
    const Json game = Game();
    return Json{{"pawns", game["pawns"]},
                {"score", ToText(game["score"].AsDouble() + game["totalBonus"].AsDouble())},
                {"lives", game["lives"]},
                {"movesLeft", ToText(game["remainingMoves"].AsInt())}};
}

testing::AssertionResult MegaGame::BoardMatches()
{
    if (!IsBoardShown())
        return testing::AssertionFailure() << "no board is shown";
    const Json shown = Shown();
    const Json truth = Truth();
    return testing::AssertionResult(shown == truth)
        << "\n screen: " << shown.Dump().toStdString() << "\nsandbox: " << truth.Dump().toStdString();
}

void MegaGame::WaitForBoard(double seconds, std::source_location where)
{
    WaitUntilMatches([this] { return BoardMatches(); }, [this](double step) { Step(step); }, seconds, where);
}

} // namespace ostrel::test

/*
 * Plays Ludo from two sides: control actions arrange the tables, dice and pawns in the sandbox,
 * while presses and waits go through the running application. A match starts by way of the lobby,
 * a table's row and the wait for a first turn. From there a roll or a move first waits until the
 * screen asks for it, and PlayWhile repeats such actions until its condition fails. Checks of the
 * board read where the pawns are drawn and compare that with the sandbox's own table, so a screen
 * that lags or errs shows as a difference.
 */
#include "e2e/ludo/LudoPlayer.h"

#include "driver/DriverError.h"
#include "driver/Finder.h"
#include "driver/Pointer.h"
#include "e2e/ludo/BoardReading.h"
#include "games/common/board/input/DiceChooser.h"
#include "games/ludo/board/KDO_PlayerSeat.h"
#include "games/ludo/match/model/KDO_IBoardModel.h"
#include "games/ludo/match/model/KDO_IGameplayModel.h"

#include <QLocale>

namespace ostrel::test {
namespace {

using namespace ludo;

/// No match comes near it; it ends a test whose presses have no effect.
constexpr int MostActions = 2000;
// From the first part of a table type id to the translation key of the mode, so that a row is
// found by its text in any language.
const QHash<QString, QString> ModeKeys{
    {"classic", "KDO_Lobby_001"}, {"quick", "KDO_Lobby_002"}, {"furious4", "KDO_Lobby_003"}};

Json ToJson(const QList<int>& numbers)
{
    return Json::Array({numbers.begin(), numbers.end()});
}

// Reads the part through the item's property, so no view header is needed. A missing property, or
// one of another type, gives null.
QQuickItem* PartOf(const QQuickItem* view, const char* name)
{
    return view->property(name).value<QQuickItem*>();
}

// The fee is compared by its ending, so a label before it does no harm. The sign belongs to the
// fee: "₹ 25.00" ends with "5.00" but not with "₹ 5.00". Null when no row matches.
QQuickItem* FindRow(QQuickItem* lobby, const QString& mode, const QString& fee)
{
    for (QQuickItem* item : Flatten(lobby)) {
        if (item->inherits("ostrel::ludo::KDO_LobbyTableCellView") && OwnText(PartOf(item, "tagText")) == mode
            && OwnText(PartOf(item, "joinAmountText")).endsWith(fee))
            return item;
    }
    return nullptr;
}

// An item is visible in Qt only if its parents are too, so a hidden card counts as no lives.
int LivesShown(const games::PlayerSeat& seat)
{
    return int(std::ranges::count_if(seat.card->lives, [](const QQuickItem* life) { return life->isVisible(); }));
}

} // namespace

LudoPlayer::LudoPlayer()
{
    // A partner finds the tables as its host has set them.
    if (!HostLink::OfThisProcess())
        SetUpTables({{"seat", "PL1"}, {"first", "PL1"}});
}

// The locale is fixed, so the text does not depend on the machine. Digits are grouped by threes:
// 100000 becomes "₹ 100,000.00".
QString LudoPlayer::Rupees(double amount)
{
    return "₹ " + QLocale(QLocale::English).toString(amount, 'f', 2);
}

void LudoPlayer::SetUpTables(const Json& settings)
{
    sandbox.Control("ludoSetup", settings);
}

void LudoPlayer::ScriptDice(const QList<int>& mine, const QList<int>& bots)
{
    sandbox.Control("ludoDice", sandbox.Player({{"mine", ToJson(mine)}, {"bots", ToJson(bots)}}));
}

void LudoPlayer::PlacePawns(const Json& pawnsToCells, const QString& turn)
{
    Json arguments = sandbox.Player({{"pawns", pawnsToCells}});
    // The turn is left out, not sent empty, when no seat is named.
    if (!turn.isEmpty())
        arguments.Set("turn", turn);
    sandbox.Control("ludoPawns", arguments);
    Step();
    WaitForBoard();
}

void LudoPlayer::FinishMatch(bool won)
{
    sandbox.Control("ludoFinish", sandbox.Player({{"won", won}}));
}

Json LudoPlayer::Table()
{
    return sandbox.Control("ludoTable", sandbox.Player());
}

// A test may have started the application itself, to set something before the match. It is then
// used as it runs.
void LudoPlayer::OpenLobby()
{
    if (!IsRunning())
        StartSignedIn();
    Press("Ludo/gameButton");
    WaitForPanel(KDO_ScreenNames::LOBBY_SCREEN);
}

void LudoPlayer::PressTable(const QString& tableTypeId)
{
    WaitFor("KDO_LobbyTableCellView");
    // The id spells the mode and the fee, and no two rows share both.
    const QString mode = Translated(ModeKeys.value(tableTypeId.section(u'-', 0, 0)));
    // "quick-2-5" gives the mode "quick" and the fee 5; the middle part is not looked at. A fee of
    // 0, or one that is no number, is sought by the text of Lobby_004.
    const int amount = tableTypeId.section(u'-', 2).toInt();
    const QString fee = amount > 0 ? Rupees(amount) : Translated("Lobby_004");
    QQuickItem* lobby = &Find(KDO_ScreenNames::LOBBY_SCREEN);
    SearchLists(lobby, [&] {
        Step();
        return FindRow(lobby, mode, fee) != nullptr;
    });
    // The search is told only whether the row is there, so the row itself is fetched once more. It
    // is null if the lists ended without it.
    const QQuickItem* row = FindRow(lobby, mode, fee);
    if (!row)
        throw DriverError("The lobby does not list the table " + tableTypeId);
    Press(PartOf(row, "tableButton"));
}

void LudoPlayer::WaitForMatch(double seconds)
{
    // `seconds` limits the wait for the screen. The first turn then has the default patience of
    // its own.
    WaitForPanel(KDO_ScreenNames::GAMEPLAY_SCREEN, seconds);
    WaitUntil([this] { return !Get<KDO_IGameplayModel>().TurnOf().isEmpty(); });
}

void LudoPlayer::StartMatch(const QString& tableTypeId)
{
    OpenLobby();
    PressTable(tableTypeId);
    WaitForMatch();
}

bool LudoPlayer::IsMyTurn()
{
    const auto& model = Get<KDO_IGameplayModel>();
    // The turn alone is not enough: in the waiting state it may be the player's, yet nothing is
    // asked of them.
    return model.IsMyTurn() && model.CurrentState() != KDO_GameState::waiting;
}

void LudoPlayer::WaitForMyTurn()
{
    WaitUntil([this] { return IsMyTurn(); }, RoundPatience);
}

void LudoPlayer::RollDice()
{
    WaitForMyTurn();
    Press("myDice");
}

void LudoPlayer::MovePawn(const QString& pawnId, int die)
{
    WaitForMyTurn();
    auto& board = Get<KDO_IBoardModel>();
    const games::Pawn* pawn = board.FindPawn(pawnId);
    if (!pawn)
        throw DriverError("There is no pawn " + pawnId);
    Press(pawn->pawnButton);
    // With no chooser open, the press on the pawn was the whole move and `die` plays no part.
    if (!board.DiceValueContainer->isVisible())
        return;
    // The constant view keeps the loop from detaching Qt's shared list.
    for (games::DiceOption* option : std::as_const(board.DiceValueContainer->options)) {
        if (option->isVisible() && (die == 0 || option->die->Value() == die))
            return Press(option);
    }
    throw DriverError(QString("The chooser does not offer a %1").arg(die));
}

// An asked-for action that is not a roll is a move. The pawn is the first that the sandbox lists
// as movable, and a chooser, if it opens, gets its first die.
void LudoPlayer::Act()
{
    WaitForMyTurn();
    if (Get<KDO_IGameplayModel>().CurrentState() == KDO_GameState::rollDice)
        RollDice();
    else
        MovePawn(Table()["moves"].At(0)["pawn"].AsText());
}

void LudoPlayer::PlayMyTurn()
{
    // Without this wait the loop would end at once while an opponent is playing.
    WaitForMyTurn();
    // The condition ignores the waiting state, so the pause between a roll and its move does not
    // end the turn.
    PlayWhile([this] { return Get<KDO_IGameplayModel>().IsMyTurn(); });
}

bool LudoPlayer::PlayToTheEnd()
{
    PlayWhile([this] { return IsBoardShown(); });
    const Json table = Table();
    return table["winners"].Items().contains(table["mySeat"]);
}

void LudoPlayer::PlayWhile(const std::function<bool()>& condition)
{
    for (int actions = 0; actions < MostActions; ++actions) {
        // Waiting for either outcome matters: the match can end in an opponent's turn, and the
        // player would then never be asked again.
        WaitUntil([&] { return !condition() || IsMyTurn(); }, RoundPatience);
        // The wait ends for two reasons, so the condition is asked again before acting.
        if (!condition())
            return;
        // The clock may have ended the match while the screen still asks.
        if (Table()["status"].AsText() == "playing")
            Act();
        else
            Step();
    }
    throw DriverError("The match does not come to an end");
}

bool LudoPlayer::IsBoardShown()
{
    return Get<KDO_IBoardModel>().IsInitialised;
}

Json LudoPlayer::BoardOnScreen()
{
    const auto& model = Get<KDO_IBoardModel>();
    const QQuickItem* board = model.GetBoard();
    Json cells = Json::Object();
    for (const games::BoardPlayer* player : model.Players()) {
        for (const games::Pawn* pawn : player->pawns) {
            // A pawn that is not shown gets no entry, so BoardMatches reports it as missing from
            // the screen.
            if (!test::IsShown(pawn->PawnImage))
                continue;
            const QPointF offset =
                pawn->mapToItem(board, pawn->boundingRect().center()) - board->boundingRect().center();
            // Measured from the board's centre in cells: a pawn a quarter of the board's width to
            // the right has x = GridSide / 4. The width scales both axes.
            const QPointF point = offset * games::BoardRules::GridSide / board->width();
            cells.Set(pawn->Id(), CellAt(point, player->PlayerId, Get<KDO_IGameplayModel>().MyPlayerId()));
        }
    }
    return cells;
}

testing::AssertionResult LudoPlayer::BoardMatches()
{
    if (!IsBoardShown())
        return testing::AssertionFailure() << "no board is shown";
    const Json table = Table();
    Json shown{{"pawns", BoardOnScreen()}, {"turn", Get<KDO_IGameplayModel>().TurnOf()}};
    Json truth{{"pawns", table["pawns"]}, {"turn", table["turn"]}};
    for (const auto& [playerId, lives] : table["lives"].Members()) {
        // The lives of those who have left are not compared.
        if (table["left"].Items().contains(playerId))
            continue;
        const games::PlayerSeat* seat = KDO_PlayerSeat::Of(Get<KDO_IBoardModel>().FindPlayer(playerId));
        // A player without a seat on the screen counts as having no lives, which differs from the
        // sandbox unless it says 0 too.
        shown.Set(playerId, seat ? LivesShown(*seat) : 0);
        truth.Set(playerId, lives);
    }
    return testing::AssertionResult(shown == truth)
        << "\n screen: " << shown.Dump().toStdString() << "\nsandbox: " << truth.Dump().toStdString();
}

// `where` defaults to the place of the call, so a failure points at the test's line, not at this
// one.
void LudoPlayer::WaitForBoard(double seconds, std::source_location where)
{
    WaitUntilMatches([this] { return BoardMatches(); }, [this](double step) { Step(step); }, seconds, where);
}

} // namespace ostrel::test

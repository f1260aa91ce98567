/*
 * Drives what seated games have in common: finding a table in a lobby, setting up and reading the
 * sandbox's table, and trying chat, profile and settings. What differs between games comes from
 * the SeatedGame given to the constructor, whose id and control prefix form the names of buttons,
 * requests and sandbox actions. OpenLobby has to come before PressTable, which looks for its cell
 * on the lobby's screen, and ChatAndOpenThePanels needs a table that is already on screen.
 */
#include "e2e/seated/SeatedGamePlayer.h"

#include "core/services/MVK_IAudioService.h"
#include "driver/DriverError.h"
#include "driver/Finder.h"
#include "driver/Pointer.h"
#include "games/common/chat/ChatBubbleView.h"
#include "games/common/chat/Emoticons.h"

#include <QLocale>

namespace ostrel::test {
namespace {

// Asks the game about each item below the lobby and returns the first with that table type, or
// null while there is none. The game's tableTypeOf must be set, and the id must not be empty,
// because other items answer with an empty type.
QQuickItem* FindCell(const SeatedGame& game, QQuickItem* lobby, const QString& tableTypeId)
{
    for (QQuickItem* item : Flatten(lobby)) {
        if (game.tableTypeOf(item) == tableTypeId)
            return item;
    }
    return nullptr;
}

} // namespace

SeatedGamePlayer::SeatedGamePlayer(SeatedGame game)
    : game(std::move(game))
{
}

QString SeatedGamePlayer::Rupees(double amount)
{
    // The fixed English locale groups by thousands whatever the machine's own locale: 100000
    // becomes "₹ 100,000.00".
    return "₹ " + QLocale(QLocale::English).toString(amount, 'f', 2);
}

void SeatedGamePlayer::OpenLobby()
{
    if (!IsRunning())
        StartSignedIn();
    Press(game.id + "/gameButton");
    WaitForPanel(game.lobbyScreen);
}

QQuickItem& SeatedGamePlayer::TableCell(const QString& tableTypeId)
{
    WaitFor(game.cellClass);
    QQuickItem* lobby = &Find(game.lobbyScreen);
    SearchLists(lobby, [&] {
        Step();
        return FindCell(game, lobby, tableTypeId) != nullptr;
    });
    // The search only tells whether the cell has turned up, so it is looked up once more for the
    // pointer.
    QQuickItem* cell = FindCell(game, lobby, tableTypeId);
    if (!cell)
        throw DriverError("The lobby does not list the table " + tableTypeId);
    return *cell;
}

void SeatedGamePlayer::PressTable(const QString& tableTypeId)
{
    Press(TableCell(tableTypeId).property("tableButton").value<QQuickItem*>());
}

void SeatedGamePlayer::SetUpTables(const Json& settings)
{
    sandbox.Control(game.controls + "Setup", settings);
}

Json SeatedGamePlayer::Table()
{
    return sandbox.Control(game.controls + "Table", sandbox.Player());
}

void SeatedGamePlayer::ChatAndOpenThePanels(const Seats& seats)
{
    const QString sent = game.id + " sendMessage";
    const QString sentEmoji = game.id + " sendEmoji";
    sandbox.Push(game.id, "deliverMessage", {{"sender", seats.opponent}, {"message", "1"}});
    sandbox.Push(game.id, "deliverEmoji", {{"sender", seats.opponent}, {"emojiIndex", 3}});
    Step(0.6);
    EXPECT_TRUE(seats.theirBubble.IsShowing());
    EXPECT_TRUE(seats.theirEmoticons.Emoji()->IsPopping());
    // Kept until the popup is open: message "1" must read like the second text listed there, as
    // the indexes start at 0.
    const QString delivered = seats.theirBubble.messageText->PlainText();
    Screenshot(game.gameplayScreen + "-chat");
    // A message that the configuration does not have shows nothing.
    Step(6);
    // The step of 6 above outlasts the first bubble, which would otherwise still be showing at the
    // check below.
    sandbox.Push(game.id, "deliverMessage", {{"sender", seats.opponent}, {"message", "70"}});
    Step(0.5);
    EXPECT_FALSE(seats.theirBubble.IsShowing());

    // The player's own message goes out, and shows once the server has delivered it back.
    Press("messagePopupButton");
    Step(0.5);
    Screenshot(game.gameplayScreen + "-chatPopup");
    // As the popup lists them, in the player's language.
    const QStringList listed = Texts("ChatMessageCellView/messageText");
    // Guards the indexes below. A failure leaves this function only; the calling test goes on.
    ASSERT_GE(listed.size(), 2);
    EXPECT_EQ(delivered, listed[1]);
    Press("ChatMessageCellView/messageButton[0]");
    // Waits for exactly one, so the test must not have sent a message of its own before this call.
    WaitUntil([&] { return sandbox.Count(sent) == 1; });
    EXPECT_EQ(sandbox.Last(sent).body["message"].AsText(), "0");
    EXPECT_EQ(sandbox.Last(sent).body["sender"].AsText(), seats.own);
    Step(0.5);
    EXPECT_EQ(seats.ownBubble.messageText->PlainText(), listed[0]);
    Step(6);
    Press("emojiPopupButton");
    Step(0.5);
    Press("ChatEmojiCellView/emojiButton[0]");
    WaitUntil([&] { return sandbox.Count(sentEmoji) == 1; });
    // Emoji are numbered from 1, unlike messages: cell 0 sends index 1, while message cell 0 sends
    // "0".
    EXPECT_EQ(sandbox.Last(sentEmoji).body["emojiIndex"].AsInt(), 1);

    Press(seats.theirProfileButton);
    WaitForPanel(game.playerInfoPopup);
    Screenshot(game.playerInfoPopup);
    Press(game.playerInfoPopup + "/closeButton");
    WaitUntilGone(game.playerInfoPopup);

    Press("settingsButton");
    Step(0.5);
    Screenshot(game.gameplayScreen + "-settings");
    auto& audio = Get<MVK_IAudioService>();
    const bool sound = audio.IsSoundOn();
    const bool vibration = audio.IsVibrationOn();
    Press("soundToggle");
    Press("vibrationToggle");
    // Compared with the state found before, so either starting state will do. Both switches are
    // left turned over.
    EXPECT_NE(audio.IsSoundOn(), sound);
    EXPECT_NE(audio.IsVibrationOn(), vibration);
}

} // namespace ostrel::test

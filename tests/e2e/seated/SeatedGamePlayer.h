#pragma once

#include "driver/EndToEnd.h"

namespace ostrel::games {
class ChatBubbleView;
class EmoticonsView;
} // namespace ostrel::games

namespace ostrel::test {

/// What sets one seated game apart from another to a test that plays it.
struct SeatedGame {
    /// The home screen's game, the socket connection and the sandbox's log: "HandCricket".
    QString id;
    /// The sandbox's control actions begin with it: "hc" for "hcSetup".
    QString controls;
    QString lobbyScreen;
    QString gameplayScreen;
    QString playerInfoPopup;
    /// The class of the lobby's table cells, and the table type of a cell; empty for any other item.
    QString cellClass;
    QString (*tableTypeOf)(QQuickItem* item) = nullptr;
};

/// A test that plays a game of two or more seats at a table chosen from a lobby of table types.
///
///     OpenLobby();
///     PressTable("hc-10");
class SeatedGamePlayer : public EndToEnd {
protected:
    explicit SeatedGamePlayer(SeatedGame game);

    /// As the screens show it: "₹ 1,000.00".
    static QString Rupees(double amount);

    /// From the home screen, or from the start of the application if it does not run.
    void OpenLobby();
    /// The cell of that table type in the lobby, once it is shown.
    QQuickItem& TableCell(const QString& tableTypeId);
    /// Presses that table's cell in the lobby, whatever comes of it.
    void PressTable(const QString& tableTypeId);
    /// `SetUpTables({{"botsAfter", 1}})`
    void SetUpTables(const Json& settings);
    /// The true state of the player's table.
    Json Table();

    /// The chat and the panels of a seated table, with the opponent's and the own seat as the screen has them: the
    /// opponent's message and emoji show on their seat and a message that the configuration lacks shows nothing; the
    /// own message and emoji go out, and the message shows on the own seat once delivered back; the opponent's profile
    /// opens; sound and vibration switch.
    struct Seats {
        QString own;
        QString opponent;
        games::ChatBubbleView& theirBubble;
        games::EmoticonsView& theirEmoticons;
        games::ChatBubbleView& ownBubble;
        QQuickItem* theirProfileButton;
    };
    void ChatAndOpenThePanels(const Seats& seats);

    const SeatedGame game;
};

} // namespace ostrel::test

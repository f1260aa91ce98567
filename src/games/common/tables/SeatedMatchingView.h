#pragma once

#include "core/views/MVK_EventView.h"
#include "games/common/connection/GameConnection.h"
#include "games/common/tables/SeatedTableRules.h"
#include "ui/buttons/Button.h"
#include "ui/pictures/Picture.h"
#include "ui/text/Label.h"

#include <QPointer>

namespace ostrel::games {

/// One player's place while a table waits.
class MatchingPlayers : public QQuickItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(MatchingPlayersBase)
    SCENE_REF_AS(QQuickItem, PlayerObject, playerObject)
    SCENE_REF_AS(ostrel::Picture, PlayerAvatar, playerAvatar)
    SCENE_REF_AS(ostrel::Label, PlayerName, playerName)

public:
    using QQuickItem::QQuickItem;

    /// The name is plain text.
    void SetData(bool isShow, const QUrl& avatar, const QString& name);
    void ClearData();
};

/// What a game of numbered seats names for its matching view.
struct MatchingNames {
    QString socketId;
    QString confirmationPopup;
    QString lobbyScreen;
    /// The messages while matching, once matching has run out, and while the game is about to start.
    QString matchingKey;
    QString matchingOverKey;
    QString startingKey;
};

/// The overlay of a table that waits for its players and then counts down to the start: the fee, the prize, who has
/// come, a message and the time. It lets the player quit the waiting table, and offers a retry when nobody came.
class SeatedMatchingView : public MVK_EventView {
    Q_OBJECT
    QML_ANONYMOUS
    SCENE_REF(ostrel::Label, matchingText)
    SCENE_REF(ostrel::Label, timerText)
    SCENE_REF(ostrel::Label, joinAmountText)
    SCENE_REF(ostrel::Label, winAmountText)
    SCENE_REF(ostrel::Button, backButton)
    /// Shown with the message.
    SCENE_REF(QQuickItem, matchingObject)
    SCENE_REF(QQuickItem, matchingPlayersObject)
    /// The caption beside a time in plain seconds.
    SCENE_REF(QQuickItem, localizedTextObject)
    SCENE_LIST(ostrel::games::MatchingPlayers, matchingPlayers)

public:
    using MVK_EventView::MVK_EventView;

    void SetMatchingTimeout(double timeout);
    void SetGameStartTimeout(double timeout);
    void StopMatching();
    void ShowBackButton(bool isShow);
    void ShowPlayersMatching(bool isShow);
    /// `message` is shown as it is.
    void SetMatchingMessage(bool isActive, const QString& message);
    /// Also with the seconds spent paused.
    void UpdateInternal(double seconds);
    const MatchingCountdown& Countdown() const { return countdown; }

protected:
    virtual MatchingNames Names() const = 0;
    virtual QString TableTypeId() const = 0;
    virtual QString JoinAmount() const = 0;
    virtual QString WinAmount() const = 0;
    /// Another waiting player left, and those still waiting were renumbered.
    virtual void OnOtherPlayerLeft(const MVK_SocketVo& answer) = 0;
    virtual void OnGameStartCountdownEnded() { }

    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate(double deltaTime) override { UpdateInternal(deltaTime); }

private:
    void SetTimerText(int seconds);
    void ShowMessageOf(const QString& key);
    void OnBackButtonClick();
    void LeaveWaitingTable();
    void OnLeaveWaitingTable(const MVK_SocketVo& answer);
    void OnMatchingTimeout();
    void OnRetryButtonClicked();
    void OpenLobbyScreen();
    void CloseQuitConfirmationPopup();

    MatchingCountdown countdown;
    /// The caption's own key, for counts other than one.
    QString captionKey;
    QPointer<QQuickItem> quitConfirmationPopup;
    GameConnection connection{this, std::function<QString()>([this] { return Names().socketId; })};
};

} // namespace ostrel::games

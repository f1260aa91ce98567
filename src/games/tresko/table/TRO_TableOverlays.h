#pragma once

#include "core/build/MVK_Constants.h"
#include "core/views/MVK_EventView.h"
#include "games/common/connection/GameConnection.h"
#include "games/common/countdown/Countdown.h"
#include "ui/buttons/Button.h"
#include "ui/text/Label.h"

#include <QPointer>

namespace ostrel::tresko {

class TRO_IGameModel;
class TRO_GameSignals;

/// Covers the table while the player waits for a seat: the table's facts, the seconds to the server's deadline, then
/// the question whether he is still joined, a retry when he is not, and the way out of the waiting table.
class TRO_MatchingView : public MVK_EventView {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(ostrel::Label, matchingText)
    SCENE_REF(ostrel::Label, tableInfoText)
    SCENE_REF(ostrel::Button, backButton)
    SCENE_REF(QQuickItem, matchingObject)

public:
    using MVK_EventView::MVK_EventView;

    /// Matched once the round has begun; until then the search may be left or tried again.
    bool IsMatched() const { return matched; }
    double MatchingTimeout() const { return countdown.Remaining(); }

    void SetMatchingTimeout(double timeout);
    void StopMatching();
    void UpdateInternal(double deltaTime);

protected:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate(double deltaTime) override { UpdateInternal(deltaTime); }

private:
    void ShowCount();
    void TimedOut();
    void OnBackButtonClick();
    void LeaveWaitingTable();
    void OnCheckIfJoined(const MVK_SocketVo& event);
    void OnLeaveWaitingTable(const MVK_SocketVo& event);
    void OpenRetryConfirmationPopup();
    void OpenLobbyScreen();
    void CloseQuitConfirmationPopup();

    Inject<TRO_IGameModel> gameModel{this};
    games::Countdown countdown;
    bool matched = false;
    QPointer<QQuickItem> quitConfirmationPopup;
    games::GameConnection connection{this, MVK_GameIDs::TRESKO};
};

/// The seconds to the next round's start, or while another player decides on a rebuy.
class TRO_RoundView : public MVK_EventView {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(ostrel::Label, roundText)
    SCENE_REF(QQuickItem, roundObject)

public:
    static constexpr double ROUND_START_SOUND_SECONDS = 5;

    using MVK_EventView::MVK_EventView;

    bool IsRoundStart() const { return isRoundStart; }
    double RoundTimeout() const { return roundTimeout; }

    void SetRoundStartTimeout(double timeout);
    void SetRebuyTimeout(double timeout);
    void StartRound();
    void UpdateInternal(double deltaTime);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate(double deltaTime) override { UpdateInternal(deltaTime); }

private:
    void Show(const QString& text);

    double roundTimeout = 0;
    bool isRoundStart = true;
};

} // namespace ostrel::tresko

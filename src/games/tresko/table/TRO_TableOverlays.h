#pragma once

#include "core/build/MVK_Constants.h"
#include "games/common/connection/GameConnection.h"
#include "games/common/overlays/Overlays.h"
#include "ui/buttons/Button.h"
#include "ui/text/Label.h"

#include <QPointer>

namespace ostrel::tresko {

class TRO_IGameModel;
class TRO_GameSignals;

/// Covers the table while the player waits for a seat: the table's facts, the seconds to the server's deadline, then
/// the question whether he is still joined, a retry when he is not, and the way out of the waiting table.
class TRO_MatchingView : public games::MatchingOverlayView {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(ostrel::Button, backButton)

public:
    using games::MatchingOverlayView::MatchingOverlayView;

    /// Matched once the round has begun; until then the search may be left or tried again.
    bool IsMatched() const { return matched; }

    void SetMatchingTimeout(double timeout);
    void StopMatching();

protected:
    Keys MatchingKeys() const override { return {"TRO_Gameplay_017", "TRO_Gameplay_016", "TRO_Gameplay_018"}; }
    void OnMatchingTimedOut() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnBackButtonClick();
    void LeaveWaitingTable();
    void OnCheckIfJoined(const MVK_SocketVo& event);
    void OnLeaveWaitingTable(const MVK_SocketVo& event);
    void OpenRetryConfirmationPopup();
    void OpenLobbyScreen();
    void CloseQuitConfirmationPopup();

    Inject<TRO_IGameModel> gameModel{this};
    bool matched = false;
    QPointer<QQuickItem> quitConfirmationPopup;
    games::GameConnection connection{this, MVK_GameIDs::TRESKO};
};

/// The seconds to the next round's start, or while another player decides on a rebuy.
class TRO_RoundView : public games::RoundOverlayView {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr double RoundStartSoundSeconds = 5;

    using games::RoundOverlayView::RoundOverlayView;

    bool IsRoundStart() const { return isRoundStart; }

    /// The round's sound starts at once, so far into its clip that it ends with the count.
    void SetRoundStartTimeout(double timeout);
    void SetRebuyTimeout(double timeout);
    void StartRound() { Reset(); }

protected:
    QString RoundMessage(const QString& shown) const override;

private:
    bool isRoundStart = true;
};

} // namespace ostrel::tresko

#pragma once

#include "core/panels/MVK_PanelView.h"
#include "core/views/MVK_EventMediator.h"
#include "games/common/results/PlayAgainCountdown.h"
#include "games/common/results/PlayedTables.h"
#include "games/common/results/ResultPlayerData.h"
#include "ui/effects/Confetti.h"

namespace ostrel::games {

/// What a game of numbered seats names for its result.
struct SeatedResultNames {
    QString winSound;
    QString lostSound;
    QString winTitleKey;
    QString lostTitleKey;
    QString lobbyScreen;
    QString confirmationPopup;
    QString feedbackPopup;
};

/// The end of a match: the room, one row a player in the server's order, the player's win or loss, and play again,
/// home, rate us and feedback.
class SeatedResultPopupView : public MVK_PanelView {
    Q_OBJECT
    QML_ANONYMOUS
    SCENE_REF(QQuickItem, winObject)
    SCENE_REF(QQuickItem, lostObject)
    SCENE_REF(ostrel::Label, titleText)
    SCENE_REF(ostrel::Label, roomCodeText)
    SCENE_LIST(ostrel::games::ResultPlayerData, resultPlayersData)
    SCENE_REF(ostrel::games::PlayAgainCountdown, playAgain)
    SCENE_REF(ostrel::Button, homeButton)
    SCENE_REF(ostrel::Button, rateUsButton)
    SCENE_REF(ostrel::Button, feedbackButton)
    SCENE_REF(ostrel::Confetti, confettiParticles)

public:
    Signal<> HomeEventClick;
    Signal<> RateUsEventClick;
    Signal<> FeedbackEventClick;

    using MVK_PanelView::MVK_PanelView;

    virtual SeatedResultNames Names() const = 0;
    /// `won` is the player's own result; without it no banner shows and no sound plays.
    void SetResult(const QString& tableId, const QList<ResultPlayerData::Standing>& standings, std::optional<bool> won);
    /// The play-again of `seconds` for the table of the result: it presses itself only when the player sat at that
    /// table in this run.
    void BeginPlayAgain(double seconds, const PlayedTables& played);

protected:
    void OnCreate() override;

private:
    QString resultTableId;
};

/// Leads on from the result: again to the same table type, home to the lobby, to a review or to feedback. The game
/// fills the view when it starts.
class SeatedResultPopupMediator : public MVK_EventMediator {
protected:
    virtual SeatedResultPopupView& ResultView() const = 0;

    void OnRegister() override;

private:
    void OnPlayAgainClick();
    void OnHomeClick();
};

} // namespace ostrel::games

/*
 * Declares the views of the result screens, whose parts are bound to items of the QML scene. The
 * views make no decisions about clicks: they raise signals, and whoever listens decides what
 * follows. The shared view is anonymous to QML, so a scene creates the winner or the lost view.
 */
#pragma once

#include "core/panels/MVK_PanelView.h"
#include "games/common/results/PlayAgainCountdown.h"
#include "games/common/results/ResultPlayerData.h"
#include "games/ludo/match/KDO_Enums.h"
#include "ui/effects/Confetti.h"

namespace ostrel::ludo {

struct Players;

/// What the winner and the lost screen share: the standings, or one amount where the result has none.
class KDO_ResultScreenView : public MVK_PanelView {
    Q_OBJECT
    QML_ANONYMOUS
    SCENE_REF(ostrel::Label, tableIdText)
    SCENE_REF(QQuickItem, standingsObject)
    SCENE_REF(QQuickItem, scoreHeading)
    SCENE_LIST(ostrel::games::ResultPlayerData, resultPlayersData)
    SCENE_REF(QQuickItem, amountObject)
    SCENE_REF(ostrel::Label, amountText)
    SCENE_REF(ostrel::games::PlayAgainCountdown, playAgain)
    SCENE_REF(ostrel::Button, homeButton)
    SCENE_REF(ostrel::Button, feedbackButton)

public:
    // Raised from the button's click, which OnCreate connects; listeners need not know the button
    // itself.
    Signal<> HomeButtonClick;
    Signal<> FeedbackButtonClick;

    using MVK_PanelView::MVK_PanelView;

    /// `amount` is plain text, shown when there are no players.
    void SetPlayerResultData(const QList<Players>& players, KDO_GameMode gameMode, const QString& amount);

protected:
    void OnCreate() override;
};

// Adds nothing to the shared view, but its own type lets it be named in QML and bound to a
// mediator of its own.
class KDO_LostScreenView : public KDO_ResultScreenView {
    Q_OBJECT
    QML_ELEMENT

public:
    using KDO_ResultScreenView::KDO_ResultScreenView;
};

class KDO_WinnerScreenView : public KDO_ResultScreenView {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(ostrel::Button, rateUsButton)
    SCENE_REF(ostrel::Confetti, confettiParticles)
    SCENE_REF(QQuickItem, trophy)

public:
    Signal<> RateUsButtonClick;

    using KDO_ResultScreenView::KDO_ResultScreenView;

    // Public because it decides two things: which button the view shows, and whether leaving the
    // screen asks for a review.
    bool CanShowRateUs() const;

protected:
    // Extends the shared connections, so it has to call the base for home and feedback to work.
    void OnCreate() override;
    void OnStart() override;
};

} // namespace ostrel::ludo

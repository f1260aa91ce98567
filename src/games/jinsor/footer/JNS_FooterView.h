/*
 * Declares the panel that holds the stake and its limits, and that reads the graph and the
 * countdown for the cash-out. SetFooter brings it in line with the player's state, while the press
 * and release handlers of plus and minus start and stop a repeating routine.
 */
#pragma once

#include "core/panels/MVK_PanelView.h"
#include "core/widgets/MVK_ButtonLoader.h"
#include "games/jinsor/footer/JNS_Stake.h"
#include "games/jinsor/graph/JNS_GraphView.h"
#include "games/jinsor/graph/JNS_TimerView.h"
#include "platform/routines/Routine.h"
#include "ui/buttons/Button.h"
#include "ui/fields/Field.h"
#include "ui/text/Label.h"

#include <QQmlComponent>

namespace ostrel::jinsor {

class JNS_GameSignals;
class JNS_IGameModel;

/// The stake, the bet and the cash-out, open or closed by the player's state.
class JNS_FooterView : public MVK_PanelView {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(ostrel::Field, amountInput)
    SCENE_REF(ostrel::Label, infoText)
    SCENE_REF(ostrel::Label, cashoutText)
    SCENE_REF(ostrel::Label, betText)
    SCENE_REF(QQuickItem, plusIcon)
    SCENE_REF(QQuickItem, minusIcon)
    SCENE_REF(ostrel::Button, plusButton)
    SCENE_REF(ostrel::Button, minusButton)
    SCENE_REF(ostrel::Button, betButton)
    SCENE_REF(ostrel::Button, cashoutButton)
    SCENE_REF(ostrel::MVK_ButtonLoader, cashoutLoader)
    SCENE_REF(QQuickItem, betGroup)
    SCENE_REF(QQuickItem, cashoutGroup)
    SCENE_REF(QQuickItem, chipContainer)
    SCENE_REF(QQmlComponent, chipTemplate)
    SCENE_REF(ostrel::jinsor::JNS_GraphView, graphView)
    SCENE_REF(ostrel::jinsor::JNS_TimerView, timerView)

public:
    using MVK_PanelView::MVK_PanelView;

    // In hundredths, 0 for no stake. Changes go through UpdateBetAmount, so that the field and the
    // buttons agree with it.
    double BetAmount = 0;
    // The defaults hold until OnStart applies the configuration.
    JNS_BetLimits limits;

    void SetFooter(bool hasPlayerCashedOut);
    /// Localized already.
    void SetInfoText(const QString& text);
    // An amount of 0 or less shows the word alone.
    void SetCashoutMessage(double amount);

    void OnAddAmountStartClick() { StartHold(plusRoutine, true); }
    void OnAddAmountStopClick() { plusRoutine.Stop(); }
    void OnDeductAmountStartClick() { StartHold(minusRoutine, false); }
    void OnDeductAmountStopClick() { minusRoutine.Stop(); }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

private:
    void UpdateBetAmount(double amount);
    void OnChip(const QString& chip);
    void OnEndEdit();
    void StartHold(RoutineHandle& routine, bool adds);
    void OnBetClick();
    void OnCashoutClick();
    void SetBetInteractable(bool interactable);
    void SetCashoutInteractable(bool interactable);
    QString Localized(const QString& key, const QString& amount) const;

    Inject<JNS_GameSignals> gameSignals{this};
    Inject<JNS_IGameModel> gameModel{this};
    Inject<MVK_IAuthService> authService{this};
    // The scene may delete a chip first, which turns its pointer null; hence the check before a
    // chip is used.
    QList<QPointer<Button>> bets;
    // Two handles, so that letting go of one button does not end the hold of the other.
    RoutineHandle plusRoutine;
    RoutineHandle minusRoutine;
};

} // namespace ostrel::jinsor

#pragma once

#include "core/views/MVK_EventView.h"
#include "ui/buttons/Button.h"
#include "ui/effects/Confetti.h"
#include "ui/pictures/Picture.h"
#include "ui/text/Label.h"

namespace ostrel::account {

/// What every status popup shows: a request under way, and then how it ended. Its template is `StatusCard`.
class OSG_StatusCard : public MVK_EventView {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Label, statusText)
    SCENE_REF(Label, detailsText)
    SCENE_REF(Button, closeButton)
    SCENE_REF(Button, okayButton)
    SCENE_REF(QQuickItem, processingMark)
    SCENE_REF(Picture, outcomeMark)
    SCENE_REF(Confetti, confettiParticle)

public:
    enum class Outcome { Failed, Success, Pending };

    /// The close or the okay button.
    Signal<> OnCloseClickAction;

    void ShowOutcome(Outcome outcome, const QString& statusKey);
    /// An empty id or amount leaves the one that is shown.
    void ShowDetails(const QString& status, const QString& newOrderId, const QString& newAmount);
    const QString& OrderId() const { return orderId; }

protected:
    void OnCreate() override;

private:
    QString orderId;
    QString amount;
    RoutineHandle celebration;
    Tween entrance;
};

} // namespace ostrel::account

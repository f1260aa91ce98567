#pragma once

#include "core/views/MVK_EventView.h"
#include "ui/buttons/Button.h"
#include "ui/choices/Toggle.h"
#include "ui/fields/Field.h"
#include "ui/lists/RecyclingList.h"

namespace ostrel::account {

/// The parts that the bank and the UPI withdrawal share. Its template is `PayoutForm`.
class OSG_PayoutForm : public MVK_EventView {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Button, closeButton)
    SCENE_REF(Button, withdrawButton)
    SCENE_REF(Toggle, saveInfoButton)
    SCENE_REF(Label, redeemableAmountText)
    SCENE_REF(Label, infoText)
    SCENE_REF(Field, enterAmountInputField)
    SCENE_REF(RecyclingList, verifiedAccountsList)
    SCENE_REF(QQuickItem, verifiedAccountsObject)
};

} // namespace ostrel::account

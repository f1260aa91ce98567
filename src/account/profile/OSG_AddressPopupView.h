/*
 * Declares the address form, which takes a record in, lets the player edit it and gives a new one
 * back.
 */
#pragma once

#include "account/forms/OSG_ProfileFormView.h"
#include "core/profile/ContactRecords.h"
#include "ui/fields/Field.h"

namespace ostrel::account {

class OSG_AddressPopupView : public OSG_ProfileFormView {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Button, stateButton)
    SCENE_REF(Field, addressInput)
    SCENE_REF(Field, cityInput)
    SCENE_REF(Field, pincodeInput)
    SCENE_REF(Label, statePlaceholderText)

public:
    // Asks the listener to let the player choose a state, which comes back through SetAddress.
    Signal<> StateClickAction;

    /// Takes the state, and fills the fields that are empty.
    void SetAddress(const MVK_AddressVo& address);
    // Built afresh from the fields at each call, whether or not they are valid.
    MVK_AddressVo GetAddress() const;

protected:
    void OnCreate() override;

private:
    void Validate();

    // The trimmed state from the last SetAddress; the label only displays it.
    QString stateInputText;
};

} // namespace ostrel::account

/*
 * Collects a postal address and enables saving only while its parts are valid. Every edit ends in
 * Validate, which tests the same record that GetAddress hands out, so what is checked is what is
 * sent. The state is not typed here: its button only dispatches a signal, and the value arrives
 * through SetAddress.
 */
#include "account/profile/OSG_AddressPopupView.h"

#include "core/extensions/MVK_ValidationExtensions.h"

namespace ostrel::account {

void OSG_AddressPopupView::OnCreate()
{
    OSG_ProfileFormView::OnCreate();
    Listen(stateButton->Clicked, [this] { StateClickAction.Dispatch(); });
    for (Field* field : {addressInput, cityInput}) {
        Listen(field->Changed, [this, field](const QString& text) {
            // The filtered text goes back before Validate reads the fields.
            field->SetText(RemoveNonEnglishCharacters(text));
            Validate();
        });
    }
    Listen(pincodeInput->Changed, &OSG_AddressPopupView::Validate);
}

void OSG_AddressPopupView::SetAddress(const MVK_AddressVo& address)
{
    const auto fill = [](Field* field, const QString& text) {
        // SetAddress may be called again while the form is in use, so text that is already there
        // is kept.
        if (field->Text().isEmpty())
            field->SetText(text);
    };
    fill(addressInput, address.address1);
    fill(cityInput, address.city);
    fill(pincodeInput, address.postalCode);
    // Unlike the fields, the state is replaced each time, even by an empty one.
    stateInputText = address.state.trimmed();
    statePlaceholderText->SetPlainText(stateInputText);
    // A new state raises no field's Changed, so the save button has to be updated here.
    Validate();
}

MVK_AddressVo OSG_AddressPopupView::GetAddress() const
{
    // Trimming turns a field of spaces into an empty one before it is checked.
    return {.address1 = addressInput->Text().trimmed(),
            .address2 = "",
            .city = cityInput->Text().trimmed(),
            .postalCode = pincodeInput->Text().trimmed(),
            .state = stateInputText,
            .country = "India"};
}

void OSG_AddressPopupView::Validate()
{
    const MVK_AddressVo address = GetAddress();
    saveButton->SetInteractable(IsValidInput(address.address1) && IsValidInput(address.city)
                                && IsValidInput(address.state) && IsValidPinCode(address.postalCode));
}

} // namespace ostrel::account

/*
 * Fills the state form from the player's country and keeps the choice in CurrentState, which the
 * mediator reads for its request.
 */
#include "account/region/OSG_StatePopupView.h"

#include "core/model/MVK_IAppModel.h"

namespace ostrel::account {
namespace {

/// "Assam, Odisha and Sikkim."
QString Sentence(QStringList names)
{
    if (names.isEmpty())
        return {};
    // Taken off before joining; a single name then stands alone, as "Assam."
    const QString last = names.takeLast() + u'.';
    return names.isEmpty() ? last : names.join(", ") + " and " + last;
}

} // namespace

void OSG_StatePopupView::OnStart()
{
    OSG_ProfileFormView::OnStart();
    const MVK_Country country = appModel->Country().value_or(MVK_Country());
    CurrentState = appModel->Profile.address.state;
    stateNames = country.states;

    infoText->SetPlainText(Sentence(country.restrictedStates));
    infoObject->setVisible(!country.restrictedStates.isEmpty());
    // Without a valid state there is no close button.
    closeButton->setVisible(appModel->IsValidState());
    stateDropdown->SetTexts(stateNames);
    // An unknown state has index -1, which becomes 0, the prompt.
    stateDropdown->SetValue(std::max(0, int(stateNames.indexOf(CurrentState))));
    saveButton->SetInteractable(false);

    // Listening starts after the first value is set, so filling in the form cannot enable saving.
    Listen(stateDropdown->ValueChanged, &OSG_StatePopupView::OnDropdownSelect);
    ListenToClick(termsAndConditionsButton->Clicked, OnTermsAndConditionsClickEvent);
}

void OSG_StatePopupView::OnDropdownSelect(int index)
{
    CurrentState = stateNames.value(index);
    saveButton->SetInteractable(index != 0);
}

} // namespace ostrel::account

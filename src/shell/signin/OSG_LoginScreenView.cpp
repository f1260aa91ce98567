/*
 * Fills the country list from the configuration, preselects a country and lets the login button
 * through only when the number has the length which that country asks for. The choice of a
 * country, whether by the player, by location or by a number hint, ends in OnDropdownSelect, which
 * sets the dialing code and the expected length together. Focusing the phone field asks the login
 * service for the device's number; a fitting one is entered and submitted without a tap.
 */
#include "shell/signin/OSG_LoginScreenView.h"

#include "core/extensions/MVK_StringExtensions.h"
#include "core/logging/MVK_Debug.h"
#include "core/model/MVK_IAppModel.h"
#include "core/services/MVK_ILocationService.h"
#include "core/services/MVK_ILoginService.h"
#include "platform/text/Markup.h"

namespace ostrel::shell {

namespace {

constexpr double PreselectionDelay = 0.01;

/// -1 when there is none.
int IndexOf(const QList<MVK_Country>& countries, const std::function<bool(const MVK_Country&)>& matches)
{
    const auto found = std::ranges::find_if(countries, matches);
    return found == countries.end() ? -1 : int(found - countries.begin());
}

} // namespace

void OSG_LoginScreenView::OnStart()
{
    OSG_SignInScreenView::OnStart();
    Listen(dialingCodeDropdown->ValueChanged, &OSG_LoginScreenView::OnDropdownSelect);
    Listen(phoneInput->Changed, &OSG_LoginScreenView::UpdateLoginButton);
    Listen(phoneInput->Focused, &OSG_LoginScreenView::OnInputFieldSelect);
    Listen(phoneInput->Submitted, [this] { PressIfReady(loginButton); });
    ListenToClick(loginButton->Clicked, &OSG_LoginScreenView::OnLoginButtonClicked);
    ListenToClick(contactUsButton->Clicked, OnContactUsButtonClicked);
    // The field's Changed signal has not come yet, so the button's first state is set by hand.
    UpdateLoginButton();
    SetDropdownCountries();
}

void OSG_LoginScreenView::SetDropdownCountries()
{
    QList<DropDownOption> options;
    for (const MVK_Country& country : appModel->AppConfig.countries) {
        const QString text = Markup::Escape(Format("{0} ({1})", country.name, country.dialingCode));
        options.append({.text = text, .country = country.countryCode});
    }
    dialingCodeDropdown->SetOptions(options);
    // Blank and shut until the preselection has run, which would otherwise undo the player's choice.
    dialingCodeDropdown->SetCaption({});
    dialingCodeDropdown->SetInteractable(false);

    // A location that is already known is used after a short delay, otherwise it is requested
    // first. Both ways end in UpdateDialingCodeDropdown, which opens the dropdown again.
    if (appModel->IPLocation)
        Schedule(PreselectionDelay, [this] { UpdateDialingCodeDropdown(appModel->IPLocation); });
    else
        locationService->GetIPLocation(Guard(&OSG_LoginScreenView::UpdateDialingCodeDropdown));
}

void OSG_LoginScreenView::UpdateDialingCodeDropdown(const std::optional<MVK_IPLocationResponseVo>& ipLocation)
{
    // With an IP location the country codes are compared; without one, the country names are
    // compared with GeolocationCountry. If neither finds a match, the index is -1 and the first
    // country is taken.
    const int index = IndexOf(appModel->AppConfig.countries, [&](const MVK_Country& country) {
        return ipLocation ? country.countryCode.compare(ipLocation->countryCode, Qt::CaseInsensitive) == 0
                          : country.name.compare(appModel->GeolocationCountry, Qt::CaseInsensitive) == 0;
    });
    dialingCodeDropdown->SetInteractable(dialingCodeDropdown->Count() > 0);
    SelectCountry(std::max(0, index));
}

void OSG_LoginScreenView::SelectCountry(int index)
{
    // Setting the value that the dropdown already has would be no change to report, yet the
    // blanked caption, the dialing code and the length still have to be filled in. The handler is
    // therefore called directly.
    if (dialingCodeDropdown->Value() == index)
        OnDropdownSelect(index);
    else
        dialingCodeDropdown->SetValue(index);
}

void OSG_LoginScreenView::OnDropdownSelect(int index)
{
    MVK_Debug::LogFormat("<OSG_LoginScreenView/OnDropdownSelect> {0}", index);
    const QList<MVK_Country>& countries = appModel->AppConfig.countries;
    // An empty configuration ends here with index 0, and the default dialing code and number
    // length stay in force.
    if (index >= countries.size()) {
        MVK_Debug::LogError("<OSG_LoginScreenView/OnDropdownSelect> The configuration has no such country.");
        return;
    }

    const MVK_Country& country = countries[index];
    dialingCodeDropdown->SetCaption({.text = Markup::Escape(country.dialingCode), .country = country.countryCode});
    DialingCode = country.dialingCode;
    mobileNumberLength = ToInt(country.mobileNumberLength);
    phoneInput->SetCharacterLimit(mobileNumberLength);
    // A number already typed may fit one country and not the next, so the button is judged again
    // after the length has changed.
    UpdateLoginButton();
}

void OSG_LoginScreenView::UpdateLoginButton()
{
    loginButton->SetInteractable(MobileNumber().size() == mobileNumberLength);
}

void OSG_LoginScreenView::OnInputFieldSelect()
{
    // Read-only marks a request for the hint as under way, so another focus does not start a
    // second one. AutoEnter lifts it again.
    if (phoneInput->IsReadOnly())
        return;
    phoneInput->SetReadOnly(true);
    loginService->RequestMobileNumber(Guard(&OSG_LoginScreenView::OnMobileNumberReceived));
}

void OSG_LoginScreenView::OnMobileNumberReceived(QString mobileNumber)
{
    MVK_Debug::LogFormat("<OSG_LoginScreenView/OnMobileNumberReceived> {0}", mobileNumber);
    const QString plus = mobileNumber.startsWith(u'+') ? "+" : "";
    const QList<MVK_Country>& countries = appModel->AppConfig.countries;
    // The first country whose code begins the number wins. A hint of "+91" and ten digits loses
    // three characters and keeps the ten. An empty dialing code is left out because it would match
    // any number.
    const int index = IndexOf(countries, [&](const MVK_Country& country) {
        return !country.dialingCode.isEmpty() && mobileNumber.startsWith(plus + country.dialingCode);
    });
    if (index >= 0) {
        mobileNumber.remove(0, plus.size() + countries[index].dialingCode.size());
        SelectCountry(index);
    }
    // Has to follow SelectCountry, since the length check uses the length of the country just
    // selected.
    AutoEnter(mobileNumber);
}

void OSG_LoginScreenView::AutoEnter(const QString& mobileNumber)
{
    MVK_Debug::LogFormat("<OSG_LoginScreenView/AutoEnter> MobileNumber: {0}", mobileNumber);
    if (mobileNumber.isEmpty() || mobileNumber.size() != mobileNumberLength) {
        // Focused while still read-only, so that this focus does not ask for the hint again.
        phoneInput->Focus();
        phoneInput->SetReadOnly(false);
        return;
    }
    phoneInput->SetReadOnly(false);
    phoneInput->SetText(mobileNumber);
    // Goes through only if UpdateLoginButton has enabled the button for the text just set.
    PressIfReady(loginButton);
    phoneInput->SetInteractable(false);
}

void OSG_LoginScreenView::OnLoginButtonClicked()
{
    loginButtonLoader->SetActive(true);
    LoginButtonClick.Dispatch();
}

} // namespace ostrel::shell

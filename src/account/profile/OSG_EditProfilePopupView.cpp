/*
 * Edits the player's name and email, and shows the rest of the profile beside them. drawnName and
 * drawnEmail hold what the form itself last put in the fields; a difference from them means that
 * the player has typed. SetProfile uses this to redraw without losing input, and GetRequest to
 * leave out an untouched name. The name is filtered at each change and checked for profanity when
 * the edit ends.
 */
#include "account/profile/OSG_EditProfilePopupView.h"

#include "core/extensions/MVK_StringExtensions.h"
#include "core/extensions/MVK_ValidationExtensions.h"
#include "core/model/MVK_IAppModel.h"
#include "core/services/MVK_IProfanityService.h"

namespace ostrel::account {

void OSG_EditProfilePopupView::OnCreate()
{
    OSG_ProfileFormView::OnCreate();
    stateButton->setVisible(!MVK_Constants::IS_GLOBALLY_AVAILABLE);
    // The state can be chosen only while the known one is not valid or geolocation has given none.
    stateButton->SetInteractable(!appModel->IsValidState() || appModel->GeolocationState.isEmpty());
    nameInput->SetCharacterLimit(MVK_Constants::NAME_CHARACTER_LIMIT);
    disclaimerTextObject->setVisible(false);

    ListenToClick(editButton->Clicked, EditAvatarClickAction);
    Listen(stateButton->Clicked, [this] { StateClickAction.Dispatch(); });
    Listen(nameInput->Changed, &OSG_EditProfilePopupView::OnNameChanged);
    Listen(nameInput->Unfocused, &OSG_EditProfilePopupView::OnNameFinished);
    Listen(emailInput->Changed, &OSG_EditProfilePopupView::Validate);
}

void OSG_EditProfilePopupView::SetProfile()
{
    const MVK_ProfileResponseVo& profile = appModel->Profile;
    avatarImage->SetSource(profile.GetAvatarSprite());
    usernameInput->SetText(profile.username);
    mobileInput->SetText(profile.mobileNumber.ToString());
    statePlaceholderText->SetPlainText(profile.address.state);

    // A verified name is locked unless it is empty. This must come before IsNameEdited, which
    // counts a locked name as unedited, so the profile's name then replaces anything typed.
    nameInput->SetInteractable(!profile.isKycVerified || profile.name.isEmpty());
    if (!IsNameEdited()) {
        nameInput->SetText(GetSubstring(profile.name, MVK_Constants::NAME_CHARACTER_LIMIT));
        // Read back from the field, because the drawn text may be shorter than the profile's name.
        // Compared with the full name, a cut one would look edited.
        drawnName = nameInput->Text();
    }
    emailInput->SetInteractable(!profile.isEmailVerified);
    // A verified email is always redrawn. Another is replaced only while the field still holds
    // what was last drawn.
    if (profile.isEmailVerified || emailInput->Text() == drawnEmail) {
        drawnEmail = profile.email;
        emailInput->SetText(drawnEmail);
    }
    Validate();
}

MVK_ProfileRequestVo OSG_EditProfilePopupView::GetRequest() const
{
    MVK_ProfileRequestVo request;
    if (IsNameEdited())
        request.name = nameInput->Text().trimmed();
    // Unlike the name, the email is sent even when it was not edited.
    request.email = emailInput->Text().trimmed();
    return request;
}

bool OSG_EditProfilePopupView::IsNameEdited() const
{
    return nameInput->IsInteractable() && nameInput->Text() != drawnName;
}

void OSG_EditProfilePopupView::OnNameChanged(const QString& name)
{
    nameInput->SetText(RemoveNonEnglishCharacters(name));
    Validate();
}

void OSG_EditProfilePopupView::OnNameFinished(const QString& name)
{
    // Leaving the field without an edit neither checks the drawn name nor changes the disclaimer.
    if (!IsNameEdited())
        return;
    const auto [cleaned, hasChanged] = profanityService->CheckForProfanity(name);
    disclaimerTextObject->setVisible(hasChanged);
    // drawnName stays as it was, so the cleaned name still counts as edited, unless it equals the
    // drawn one.
    nameInput->SetText(cleaned);
}

void OSG_EditProfilePopupView::Validate()
{
    const QString email = emailInput->Text().trimmed();
    // The name is checked only while the email is empty; otherwise the email alone decides.
    saveButton->SetInteractable(email.isEmpty() ? IsValidInput(nameInput->Text().trimmed()) : IsValidEmailInput(email));
}

} // namespace ostrel::account

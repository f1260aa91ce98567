#pragma once

#include "account/forms/OSG_ProfileFormView.h"
#include "core/profile/ProfileRequests.h"
#include "ui/fields/Field.h"
#include "ui/pictures/Picture.h"

namespace ostrel::account {

class OSG_EditProfilePopupView : public OSG_ProfileFormView {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Button, editButton)
    SCENE_REF(Button, stateButton)
    SCENE_REF(Field, nameInput)
    SCENE_REF(Field, usernameInput)
    SCENE_REF(Field, mobileInput)
    SCENE_REF(Field, emailInput)
    SCENE_REF(Label, statePlaceholderText)
    SCENE_REF(Picture, avatarImage)
    /// Says that the name has been cleaned.
    SCENE_REF(QQuickItem, disclaimerTextObject)

public:
    Signal<> EditAvatarClickAction;
    Signal<> StateClickAction;

    /// Draws the model's profile, but keeps what the player has typed.
    void SetProfile();
    MVK_ProfileRequestVo GetRequest() const;

protected:
    void OnCreate() override;

private:
    bool IsNameEdited() const;
    void OnNameChanged(const QString& name);
    void OnNameFinished(const QString& name);
    void Validate();

    /// What the fields were last filled with. The name is cut and filtered, so it must not go back to the server.
    QString drawnName;
    QString drawnEmail;
};

} // namespace ostrel::account

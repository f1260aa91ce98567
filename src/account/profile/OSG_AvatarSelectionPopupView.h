#pragma once

#include "account/forms/OSG_ProfileFormView.h"

namespace ostrel::account {

class OSG_AvatarSelectionPopupView : public OSG_ProfileFormView {
    Q_OBJECT
    QML_ELEMENT
    /// The template makes a button for each picture, and marks the selected one.
    Q_PROPERTY(QList<QUrl> avatarSprites READ AvatarSprites CONSTANT)
    Q_PROPERTY(int selectedAvatarIndex READ SelectedAvatarIndex NOTIFY selectionChanged)

public:
    static QList<QUrl> AvatarSprites();
    int SelectedAvatarIndex() const { return selectedAvatarIndex; }
    void SetCurrentAvatar(int index);
    Q_INVOKABLE void SelectAvatar(int index);

Q_SIGNALS:
    void selectionChanged();

private:
    int currentAvatarIndex = 0;
    int selectedAvatarIndex = 0;
};

} // namespace ostrel::account

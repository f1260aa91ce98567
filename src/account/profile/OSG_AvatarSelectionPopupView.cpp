/*
 * Tracks the avatar in use and the one selected, and allows saving only while they differ.
 */
#include "account/profile/OSG_AvatarSelectionPopupView.h"

#include "core/profile/Avatars.h"

namespace ostrel::account {

QList<QUrl> OSG_AvatarSelectionPopupView::AvatarSprites()
{
    QList<QUrl> sprites;
    // The position in the list is the avatar's number, which the template passes back to
    // SelectAvatar.
    for (int avatar = 0; avatar < Avatars::Count; ++avatar)
        sprites.append(Avatars::Sprite(avatar));
    return sprites;
}

void OSG_AvatarSelectionPopupView::SetCurrentAvatar(int index)
{
    currentAvatarIndex = index;
    // The current index must be set first, because SelectAvatar compares with it.
    SelectAvatar(index);
}

void OSG_AvatarSelectionPopupView::SelectAvatar(int index)
{
    PlayClickSound();
    selectedAvatarIndex = index;
    // With avatar 2 in use, selecting 5 enables saving and going back to 2 disables it.
    saveButton->SetInteractable(index != currentAvatarIndex);
    Q_EMIT selectionChanged();
}

} // namespace ostrel::account

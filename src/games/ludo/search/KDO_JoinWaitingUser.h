#pragma once

#include "platform/scene/SceneObject.h"
#include "ui/pictures/Picture.h"
#include "ui/text/Label.h"

namespace ostrel::ludo {

/// A place at a table that is still filling: a reel of faces until it is taken, and then its player.
class KDO_JoinWaitingUser : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF_AS(ostrel::Label, UsernameText, usernameText)
    SCENE_REF_AS(ostrel::Picture, UserProfilePic, userProfilePic)
    /// Holds the picture; shown once the place is taken.
    SCENE_REF(QQuickItem, profileBg)
    SCENE_REF_AS(ostrel::Picture, SearcingAnimation, searchingAnimation)

public:
    using SceneObject::SceneObject;

    /// Empties the place.
    void StartSearchAnimation();
    void StopSearchAnimation();
    /// Takes plain text.
    void SetJoinWaitingUsername(const QString& name) { UsernameText->SetPlainText(name); }
    void SetJoinWaitingUserProfile(const QUrl& picture);
    /// Empties the place, and leaves the search as it is.
    void Reset();

private:
    Routine Spin();

    RoutineHandle spinning;
};

} // namespace ostrel::ludo

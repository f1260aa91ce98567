#pragma once

#include "platform/scene/SceneRef.h"
#include "ui/buttons/Button.h"

namespace ostrel {

/// Shows that a request is under way. For a button, one line of the template is enough:
///
///     loginButtonLoader: MVK_ButtonLoader { button: login }
///
/// Anywhere else, give it a `Spinner` as its child and the text that it replaces as `buttonTextObject`.
class MVK_ButtonLoader : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    SCENE_OPTIONAL(ostrel::Button, button)
    SCENE_OPTIONAL(QQuickItem, buttonTextObject)

public:
    explicit MVK_ButtonLoader(QQuickItem* parent = nullptr);

    void SetActive(bool isActive);
};

} // namespace ostrel

#pragma once

#include "core/views/MVK_EventView.h"
#include "platform/tween/Tween.h"
#include "ui/text/Label.h"

namespace ostrel::games {

/// A seat's bubble for what its player says: it scales in, stays and scales away, and a new message replaces the
/// one on show at once.
class ChatBubbleView : public MVK_EventView {
    Q_OBJECT
    QML_NAMED_ELEMENT(ChatBubbleBase)
    /// What scales.
    SCENE_REF(QQuickItem, messageTransform)
    SCENE_REF(ostrel::Label, messageText)
    SCENE_VALUE(double, bubbleHeight, 125)
    SCENE_VALUE(double, scaleTime, 0.25)
    SCENE_VALUE(double, stayTime, 5)

public:
    using MVK_EventView::MVK_EventView;

    /// A quick message in the player's language; any other text as it is, never as markup.
    void PlayMessageAnimation(const QString& message);
    void ResetMessageSequence();
    bool IsShowing() const { return messageSequence.IsActive(); }

protected:
    void OnCreate() override { messageTransform->setVisible(false); }
    void OnDisable() override { ResetMessageSequence(); }

private:
    Tween messageSequence;
};

} // namespace ostrel::games

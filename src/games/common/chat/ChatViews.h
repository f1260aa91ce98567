#pragma once

#include "core/views/MVK_EventView.h"
#include "ui/buttons/Button.h"
#include "ui/pictures/Picture.h"

#include <QQmlComponent>

namespace ostrel::games {

/// One of the quick messages.
class ChatMessageView : public MVK_EventView {
    Q_OBJECT
    QML_NAMED_ELEMENT(ChatMessageBase)
    SCENE_REF(Button, messageButton)

public:
    Signal<> MessageClick;

    using MVK_EventView::MVK_EventView;

    const QString& GetMessage() const { return message; }
    void SetMessageText(const QString& text);

protected:
    void OnCreate() override { ListenToClick(messageButton->Clicked, MessageClick); }

private:
    QString message;
};

class ChatEmojiView : public MVK_EventView {
    Q_OBJECT
    QML_NAMED_ELEMENT(ChatEmojiBase)
    SCENE_REF(Button, emojiButton)
    /// Its number on the wire, from 1.
    SCENE_VALUE(int, emojiIndex, 0)

public:
    Signal<> EmojiClick;

    using MVK_EventView::MVK_EventView;

protected:
    void OnCreate() override { ListenToClick(emojiButton->Clicked, EmojiClick); }
};

/// The two chat buttons with their panels. The buttons are locked while a panel is open, and from a send until what was
/// sent has come back and cooled down. The cool-down drains by time, time away included.
class ChatBarView : public MVK_EventView {
    Q_OBJECT
    QML_NAMED_ELEMENT(ChatBarBase)
    SCENE_REF(Button, messageButton)
    SCENE_REF(Button, emojiButton)
    SCENE_REF(QQuickItem, messageBG)
    SCENE_REF(QQuickItem, emojiBG)
    /// Covers the screen behind an open panel.
    SCENE_REF(Button, emptyBG)
    SCENE_REF(Picture, messageTimeoutFillerImage)
    SCENE_REF(Picture, emojiTimeoutFillerImage)
    SCENE_REF(QQmlComponent, messageViewTemplate)
    SCENE_REF(QQuickItem, messageViewContainer)
    Q_PROPERTY(QStringList emojis MEMBER emojis NOTIFY emojisChanged)
    /// In seconds.
    Q_PROPERTY(double coolDown MEMBER coolDown NOTIFY coolDownChanged)

public:
    using MVK_EventView::MVK_EventView;

    /// Empty for a number that is no emoji's.
    QString Emoji(int emojiIndex) const { return emojiIndex > 0 ? emojis.value(emojiIndex - 1) : QString(); }
    void GenrateMessageView(const QString& message);
    /// Leaves the buttons locked.
    void ClosePanels() { ShowPanel(nullptr); }
    void Dismiss();
    void StartCoolDown(Picture* filler);
    void UpdateInternal(double deltaTime);

Q_SIGNALS:
    void emojisChanged();
    void coolDownChanged();

protected:
    void OnCreate() override;
    void OnUpdate(double deltaTime) override { UpdateInternal(deltaTime); }

private:
    void OpenPanel(QQuickItem* panel);
    void ShowPanel(const QQuickItem* panel);
    void MakeChatPopupButtonInteractable(bool interactable);

    QStringList emojis;
    double coolDown = 3;
};

} // namespace ostrel::games

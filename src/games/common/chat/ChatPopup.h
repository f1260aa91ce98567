#pragma once

#include "core/panels/MVK_ScrollView.h"
#include "core/views/MVK_CellView.h"
#include "platform/tween/Tween.h"
#include "ui/buttons/Button.h"
#include "ui/pictures/Picture.h"
#include "ui/text/Label.h"

namespace ostrel::games {

/// The chat of a card table: two buttons on the table slide up a popup with a "Message" and an "Emoji" tab over a
/// list of rows. After a send both buttons rest until the ring of the one used has emptied, time away included.
class ChatPopupView : public MVK_ScrollView {
    Q_OBJECT
    QML_NAMED_ELEMENT(ChatPopupBase)
    SCENE_REF(QQuickItem, chatPopupRect)
    /// Slides under the tab on show.
    SCENE_REF(QQuickItem, toggleRect)
    SCENE_REF(ostrel::Button, messagePopupButton)
    SCENE_REF(ostrel::Button, emojiPopupButton)
    SCENE_REF(ostrel::Button, chatClosePopupButton)
    /// Covers the table behind the open popup, for a table that closes it so.
    SCENE_OPTIONAL(ostrel::Button, chatPopupBackgroundButton)
    SCENE_REF(ostrel::Button, textButton)
    SCENE_REF(ostrel::Button, emojiButton)
    SCENE_REF(ostrel::Label, textButtonText)
    SCENE_REF(ostrel::Label, emojiButtonText)
    SCENE_REF(ostrel::Picture, messageTimeoutFillerImage)
    SCENE_REF(ostrel::Picture, emojiTimeoutFillerImage)
    /// The label of the tab on show, and of the other.
    SCENE_VALUE(QColor, unselectedColor, QColor(0, 0, 0))
    SCENE_VALUE(QColor, selectedColor, QColor(255, 255, 255))
    /// The emoji cells of a row, which the row template must hold.
    SCENE_VALUE(int, rowEmojiCount, 5)
    /// Colours the ring by what is left of the wait, rather than by what has passed.
    SCENE_VALUE(bool, ringByRemaining, false)
    /// The template sizes the list to whole rows, so that none is cut at rest.
    Q_PROPERTY(double rowHeight READ GetRowHeight CONSTANT)
    /// The top right of the two chat buttons' row, in the table's coordinates.
    Q_PROPERTY(QPointF corner READ Corner WRITE SetCorner NOTIFY CornerChanged)

public:
    static constexpr double TWEEN_TIME = 0.3;
    static constexpr double START_Y_POSITION_POPUP = -850;
    static constexpr double ToggleX = 125;
    static constexpr double RowHeight = 150;
    inline static const QString MessageTab = QStringLiteral("Message");
    inline static const QString EmojiTab = QStringLiteral("Emoji");

    using MVK_ScrollView::MVK_ScrollView;

    /// Asked before the popup opens, and before it closes: false leaves it open.
    std::function<void()> Opening;
    std::function<bool()> Closing;
    /// For a table whose screen gives the own id; the chat table's otherwise.
    QString MyPlayerId;

    static double GetRowHeight() { return RowHeight; }
    QPointF Corner() const { return corner; }
    void SetCorner(QPointF point);
    const QString& CurrentTab() const { return currentTab; }
    bool IsMessageTab() const { return currentTab == MessageTab; }
    bool IsOpen() const { return isOpen; }

    /// Off for the rest of the table: both chat buttons go.
    void Initalize(bool isOn, double timeout);
    void ChangeTab(const QString& tab, bool reloadData);
    void OnChatPopupButtonClick(const QString& tab);
    /// After a send the buttons keep resting; a plain close frees them.
    void CloseChatPopup(bool shouldDelay);
    void CloseChatPopupAfterMessageSend();
    void CloseChatPopupAfterEmojiSend();
    /// Down at once.
    void ResetChatPopup(bool makeChatButtonInteractable);
    void RemoveChat(bool shouldRemove);
    void MakeChatPopupButtonInteractable(bool interactable);
    void UpdateInternal(double deltaTime);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate(double deltaTime) override { UpdateInternal(deltaTime); }

Q_SIGNALS:
    void CornerChanged();

private:
    void FillImage(Picture* image, double deltaTime);

    QPointF corner;
    double chatTimeout = 5;
    QString currentTab;
    Tween popupSequence;
    Tween tabTween;
    bool isOpen = false;
};

class ChatMessageCellView : public MVK_EventView {
    Q_OBJECT
    QML_NAMED_ELEMENT(ChatMessageCellBase)
    SCENE_REF(ostrel::Label, messageText)
    SCENE_REF(ostrel::Button, messageButton)

public:
    Signal<> OnClickMessage;

    using MVK_EventView::MVK_EventView;

    /// Hidden for an empty text.
    void Initialize(int messageIndex, const QString& myPlayerId, const QString& text);
    const QString& MessageIndex() const { return messageIndex; }
    const QString& MyPlayerId() const { return myPlayerId; }

protected:
    void OnCreate() override
    {
        Listen(messageButton->Clicked, [this] { OnClickMessage.Dispatch(); });
    }

private:
    QString messageIndex;
    QString myPlayerId;
};

class ChatEmojiCellView : public MVK_EventView {
    Q_OBJECT
    QML_NAMED_ELEMENT(ChatEmojiCellBase)
    SCENE_REF(ostrel::Picture, emojiIcon)
    SCENE_REF(ostrel::Button, emojiButton)

public:
    Signal<> OnClickEmoji;

    using MVK_EventView::MVK_EventView;

    /// Hidden for a number without a picture.
    void Initialize(int emojiIndex, const QString& myPlayerId);
    int EmojiIndex() const { return emojiIndex; }
    const QString& MyPlayerId() const { return myPlayerId; }

protected:
    void OnCreate() override
    {
        Listen(emojiButton->Clicked, [this] { OnClickEmoji.Dispatch(); });
    }

private:
    int emojiIndex = 0;
    QString myPlayerId;
};

/// One row of the popup's list: its quick messages or its emoji.
class ChatRowView : public MVK_CellView {
    Q_OBJECT
    QML_NAMED_ELEMENT(ChatRowBase)
    SCENE_REF(QQuickItem, messageCell)
    SCENE_REF(QQuickItem, emojiCell)
    SCENE_LIST(ostrel::games::ChatMessageCellView, messageCellViews)
    SCENE_LIST(ostrel::games::ChatEmojiCellView, emojiCellViews)

public:
    using MVK_CellView::MVK_CellView;

    void InitializeMessages(int rowIndex, const QString& myPlayerId, const QStringList& messageList);
    /// Uses the first `emojiCount` cells of the row.
    void InitializeEmojis(int rowIndex, const QString& myPlayerId, int emojiCount);
};

} // namespace ostrel::games

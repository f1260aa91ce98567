/*
 * Runs the chat popup and fills its rows. Opening disables both chat buttons, picks the tab and
 * slides the popup up with a sequence that is kept, so that closing can play the same sequence
 * backwards. After a send the buttons stay disabled while a filler image runs from 1 down to 0,
 * and `FillImage` enables them again at the end. `UpdateInternal` moves both fillers and is driven
 * by the view's own updates as well as by the mediator. Rows turn a row index into message
 * positions counted from 0 or emoji numbers counted from 1, and hide the cells that have nothing
 * to show.
 */
#include "games/common/chat/ChatPopup.h"

#include "core/logging/MVK_Debug.h"
#include "games/common/board/seat/TurnTimer.h"
#include "games/common/chat/Emoticons.h"
#include "games/common/chat/QuickMessages.h"
#include "platform/scene/Transform.h"

namespace ostrel::games {

void ChatPopupView::OnCreate()
{
    MVK_ScrollView::OnCreate();
    Listen(messagePopupButton->Clicked, [this] { OnChatPopupButtonClick(MessageTab); });
    Listen(emojiPopupButton->Clicked, [this] { OnChatPopupButtonClick(EmojiTab); });
    Listen(chatClosePopupButton->Clicked, [this] { CloseChatPopup(false); });
    if (chatPopupBackgroundButton)
        Listen(chatPopupBackgroundButton->Clicked, [this] { CloseChatPopup(false); });
    Listen(textButton->Clicked, [this] { ChangeTab(MessageTab, true); });
    Listen(emojiButton->Clicked, [this] { ChangeTab(EmojiTab, true); });
    Transform::SetAnchoredPosition(chatPopupRect, {0, START_Y_POSITION_POPUP});
    if (chatPopupBackgroundButton)
        chatPopupBackgroundButton->setVisible(false);
    for (Picture* filler : {messageTimeoutFillerImage.Get(), emojiTimeoutFillerImage.Get()})
        filler->SetFillAmount(0);
}

void ChatPopupView::SetCorner(QPointF point)
{
    if (point == corner)
        return;
    corner = point;
    Q_EMIT CornerChanged();
}

void ChatPopupView::OnEnable()
{
    MVK_ScrollView::OnEnable();
    // Sets the tab without a reload, since opening the popup loads the rows.
    ChangeTab(MessageTab, false);
}

void ChatPopupView::Initalize(bool isOn, double timeout)
{
    // A zero or negative timeout falls back to 5 seconds, which also keeps the division in
    // `FillImage` valid.
    chatTimeout = timeout > 0 ? timeout : 5;
    if (!isOn) {
        RemoveChat(true);
        chatPopupRect->setVisible(false);
    }
}

void ChatPopupView::ChangeTab(const QString& tab, bool reloadData)
{
    currentTab = tab;
    const bool isMessage = IsMessageTab();
    // The button of the tab on show is disabled, so only the other tab can be picked.
    textButton->SetInteractable(!isMessage);
    emojiButton->SetInteractable(isMessage);
    // Ended first, so that two quick changes don't leave two tweens pulling the same labels and
    // toggle in different directions.
    tabTween.Kill();
    tabTween = Tween::Sequence(this)
                   .Join(Tween::Color(this, isMessage ? textButtonText : emojiButtonText, unselectedColor, TWEEN_TIME))
                   .Join(Tween::Color(this, isMessage ? emojiButtonText : textButtonText, selectedColor, TWEEN_TIME))
                   .Join(Tween::MoveAnchoredX(this, toggleRect, isMessage ? -ToggleX : ToggleX, TWEEN_TIME));
    if (reloadData)
        ReloadData(true);
}

void ChatPopupView::OnChatPopupButtonClick(const QString& tab)
{
    std::exchange(popupSequence, {}).Kill(true);
    if (chatPopupBackgroundButton)
        chatPopupBackgroundButton->setVisible(true);
    ChangeTab(tab, true);
    if (Opening)
        Opening();
    isOpen = true;
    PlayClickSound();
    MakeChatPopupButtonInteractable(false);
    Transform::SetAnchoredPosition(chatPopupRect, {0, START_Y_POSITION_POPUP});
    // Without auto-kill the sequence stays active after the popup has arrived, and
    // `CloseChatPopup` needs it active to play it backwards.
    popupSequence = Tween::Sequence(this)
                        .Append(Tween::MoveAnchoredY(this, chatPopupRect, 0, TWEEN_TIME).SetEase(Ease::OutExpo))
                        .SetAutoKill(false);
    ReloadData(true);
}

void ChatPopupView::CloseChatPopup(bool shouldDelay)
{
    // A refusal leaves everything as it was: the open flag, the background and the buttons. With
    // no `Closing` set the popup may close.
    if (Closing && !Closing())
        return;
    isOpen = false;
    if (chatPopupBackgroundButton)
        chatPopupBackgroundButton->setVisible(false);
    // With no sequence to play back, the popup is put down at once. The flag is inverted because
    // the reset asks whether the buttons are to be enabled.
    if (!popupSequence.IsActive()) {
        ResetChatPopup(!shouldDelay);
        return;
    }
    popupSequence.PlayBackwards();
    MakeChatPopupButtonInteractable(!shouldDelay);
}

void ChatPopupView::CloseChatPopupAfterMessageSend()
{
    // Passing true keeps both buttons disabled; they come back when the ring filled below has run
    // out.
    CloseChatPopup(true);
    messageTimeoutFillerImage->SetFillAmount(1);
    SetUpdating(true);
}

void ChatPopupView::CloseChatPopupAfterEmojiSend()
{
    CloseChatPopup(true);
    emojiTimeoutFillerImage->SetFillAmount(1);
    SetUpdating(true);
}

void ChatPopupView::ResetChatPopup(bool makeChatButtonInteractable)
{
    isOpen = false;
    if (chatPopupBackgroundButton)
        chatPopupBackgroundButton->setVisible(false);
    std::exchange(popupSequence, {}).Kill(true);
    // Set after the kill, so that wherever the sequence left the popup, it ends at its start
    // position.
    Transform::SetAnchoredPosition(chatPopupRect, {0, START_Y_POSITION_POPUP});
    MakeChatPopupButtonInteractable(makeChatButtonInteractable);
}

void ChatPopupView::RemoveChat(bool shouldRemove)
{
    messagePopupButton->setVisible(!shouldRemove);
    emojiPopupButton->setVisible(!shouldRemove);
}

void ChatPopupView::MakeChatPopupButtonInteractable(bool interactable)
{
    MVK_Debug::LogFormat("<ChatPopupView/MakeChatPopupButtonInteractable> {0}", interactable ? "True" : "False");
    messagePopupButton->SetInteractable(interactable);
    emojiPopupButton->SetInteractable(interactable);
}

void ChatPopupView::UpdateInternal(double deltaTime)
{
    FillImage(messageTimeoutFillerImage, deltaTime);
    FillImage(emojiTimeoutFillerImage, deltaTime);
    // Updates are asked for only while at least one ring still has something left.
    SetUpdating(messageTimeoutFillerImage->FillAmount() > 0 || emojiTimeoutFillerImage->FillAmount() > 0);
}

void ChatPopupView::FillImage(Picture* image, double deltaTime)
{
    // An empty ring stops here, so the buttons are enabled once, by the update that empties it.
    // Otherwise later updates would enable them while the popup is open.
    if (image->FillAmount() <= 0)
        return;
    // With a timeout of 5, a step of 0.5 seconds takes a full ring to 0.9. A step of 8 seconds
    // after time away would give -0.6, which is held at 0 and frees the buttons at once.
    const double fill = std::max(0.0, image->FillAmount() - deltaTime / chatTimeout);
    image->SetFillAmount(fill);
    // At a fill of 0.9 the colour is taken at 0.9 by what remains, or at 0.1 by what has passed.
    image->SetTint(TimerColor(ringByRemaining ? fill : 1 - fill));
    if (fill <= 0)
        MakeChatPopupButtonInteractable(true);
}

void ChatMessageCellView::Initialize(int index, const QString& playerId, const QString& text)
{
    // A hidden cell keeps its former text, id and index, which does no harm as it can't be clicked
    // until it is filled again.
    setVisible(!text.isEmpty());
    if (text.isEmpty())
        return;
    messageText->SetPlainText(QuickMessageText(*localizationService, text));
    myPlayerId = playerId;
    messageIndex = QString::number(index);
}

void ChatEmojiCellView::Initialize(int index, const QString& playerId)
{
    const QUrl picture = Emoticons::Picture(index);
    setVisible(!picture.isEmpty());
    if (picture.isEmpty())
        return;
    emojiIcon->SetSource(picture);
    myPlayerId = playerId;
    emojiIndex = index;
}

void ChatRowView::InitializeMessages(int rowIndex, const QString& myPlayerId, const QStringList& messageList)
{
    emojiCell->setVisible(false);
    messageCell->setVisible(true);
    const auto perRow = int(messageCellViews.size());
    for (int i = 0; i < perRow; ++i) {
        // With two cells to a row, row 2 holds positions 4 and 5. In a list of 5 messages position
        // 5 is past the end, where `value` gives an empty string and the cell hides itself.
        const int position = i + rowIndex * perRow;
        messageCellViews[i]->Initialize(position, myPlayerId, messageList.value(position));
    }
}

void ChatRowView::InitializeEmojis(int rowIndex, const QString& myPlayerId, int emojiCount)
{
    emojiCell->setVisible(true);
    messageCell->setVisible(false);
    for (int i = 0; i < int(emojiCellViews.size()); ++i) {
        // Numbers start at 1: with 5 to a row, row 1 shows 6 to 10. Were `emojiCount` larger than
        // the number of cells, the numbers in between would be skipped.
        if (i < emojiCount)
            emojiCellViews[i]->Initialize(rowIndex * emojiCount + i + 1, myPlayerId);
        else
            emojiCellViews[i]->setVisible(false);
    }
}

} // namespace ostrel::games

/*
 * Runs the two chat buttons, their panels and the cool-down after a send. Opening a panel locks
 * both buttons; Dismiss frees them, while ClosePanels leaves them locked. StartCoolDown fills a
 * ring, which UpdateInternal then drains step by step until it is empty and the buttons are freed.
 */
#include "games/common/chat/ChatViews.h"

#include "core/logging/MVK_Debug.h"
#include "games/common/board/seat/TurnTimer.h"
#include "games/common/chat/QuickMessages.h"
#include "platform/scene/Stage.h"
#include "platform/text/Format.h"

namespace ostrel::games {

void ChatMessageView::SetMessageText(const QString& text)
{
    // The text is kept as given, for GetMessage; only the caption is translated.
    message = text;
    messageButton->Caption()->SetPlainText(QuickMessageText(*localizationService, text));
}

void ChatBarView::OnCreate()
{
    ListenToClick(messageButton->Clicked, [this] { OpenPanel(messageBG); });
    ListenToClick(emojiButton->Clicked, [this] { OpenPanel(emojiBG); });
    Listen(emptyBG->Clicked, &ChatBarView::Dismiss);
}

void ChatBarView::GenrateMessageView(const QString& message)
{
    Stage::Get().Instantiate<ChatMessageView>(messageViewTemplate.Get(), messageViewContainer)->SetMessageText(message);
}

void ChatBarView::OpenPanel(QQuickItem* panel)
{
    MakeChatPopupButtonInteractable(false);
    ShowPanel(panel);
}

void ChatBarView::Dismiss()
{
    ClosePanels();
    MakeChatPopupButtonInteractable(true);
}

void ChatBarView::ShowPanel(const QQuickItem* panel)
{
    // A null panel equals neither of the two, so everything is hidden.
    messageBG->setVisible(panel == messageBG);
    emojiBG->setVisible(panel == emojiBG);
    emptyBG->setVisible(panel != nullptr);
}

void ChatBarView::MakeChatPopupButtonInteractable(bool interactable)
{
    MVK_Debug::LogFormat("<ChatBarView/MakeChatPopupButtonInteractable> {0}", interactable ? "True" : "False");
    messageButton->SetInteractable(interactable);
    emojiButton->SetInteractable(interactable);
}

void ChatBarView::StartCoolDown(Picture* filler)
{
    filler->SetFillAmount(1);
    // A step of no time tints the full ring and switches the updates on.
    UpdateInternal(0);
}

void ChatBarView::UpdateInternal(double deltaTime)
{
    bool isCooling = false;
    for (Picture* filler : {messageTimeoutFillerImage, emojiTimeoutFillerImage}) {
        if (filler->FillAmount() <= 0)
            continue;
        // With a cool-down of 3, a step of 0.3 takes a tenth off the ring; a step longer than what
        // is left stops at 0.
        const double fill = std::max(0.0, filler->FillAmount() - deltaTime / coolDown);
        filler->SetFillAmount(fill);
        filler->SetTint(TimerColor(1 - fill));
        if (fill > 0)
            isCooling = true;
        else
            MakeChatPopupButtonInteractable(true);
    }
    SetUpdating(isCooling);
}

} // namespace ostrel::games

/*
 * Runs the chat bar. A click on either chat button opens its panel and disables both buttons, and
 * a click on the empty background dismisses the panels and enables them again. A cooldown drains a
 * filler picture step by step in UpdateInternal, which keeps the updates on only while a filler is
 * above zero.
 */
#include "games/ludo/chat/KDO_ChatViews.h"

#include "core/logging/MVK_Debug.h"
#include "games/common/board/seat/TurnTimer.h"
#include "platform/scene/Stage.h"
#include "platform/text/Format.h"

namespace ostrel::ludo {
namespace {

constexpr double ChatTimeout = 3;

} // namespace

void KDO_MessageView::SetMessageText(const QString& text)
{
    message = text;
    messageButton->Caption()->SetPlainText(text);
}

void KDO_ChatBar::OnCreate()
{
    ListenToClick(messageButton->Clicked, [this] { OpenPanel(messageBG); });
    ListenToClick(emojiButton->Clicked, [this] { OpenPanel(emojiBG); });
    Listen(emptyBG->Clicked, &KDO_ChatBar::Dismiss);
}

void KDO_ChatBar::GenrateMessageView(const QString& message)
{
    Stage::Get().Instantiate<KDO_MessageView>(messageViewTemplate.Get(), messageViewContainer)->SetMessageText(message);
}

void KDO_ChatBar::OpenPanel(QQuickItem* panel)
{
    MakeChatPopupButtonInteractable(false);
    ShowPanel(panel);
}

void KDO_ChatBar::Dismiss()
{
    ClosePanels();
    MakeChatPopupButtonInteractable(true);
}

void KDO_ChatBar::ShowPanel(const QQuickItem* panel)
{
    // A null panel matches neither of the two, so both are hidden, and the background goes with
    // them.
    messageBG->setVisible(panel == messageBG);
    emojiBG->setVisible(panel == emojiBG);
    emptyBG->setVisible(panel != nullptr);
}

void KDO_ChatBar::MakeChatPopupButtonInteractable(bool interactable)
{
    MVK_Debug::LogFormat("<KDO_ChatBar/MakeChatPopupButtonInteractable> {0}", interactable ? "True" : "False");
    messageButton->SetInteractable(interactable);
    emojiButton->SetInteractable(interactable);
}

void KDO_ChatBar::StartCoolDown(Picture* filler)
{
    filler->SetFillAmount(1);
    // A step of zero time drains nothing, but it sets the tint for a full picture and switches the
    // updates on.
    UpdateInternal(0);
}

void KDO_ChatBar::UpdateInternal(double deltaTime)
{
    bool isCooling = false;
    for (Picture* filler : {messageTimeoutFillerImage, emojiTimeoutFillerImage}) {
        // An empty filler is skipped, so the buttons are enabled on the step that empties it and
        // not on each later update.
        if (filler->FillAmount() <= 0)
            continue;
        // Each step takes off its share of the timeout: 0.75 seconds of 3 is 0.25, so a full
        // picture drops from 1 to 0.75. The lower bound makes a long step end at exactly 0.
        const double fill = std::max(0.0, filler->FillAmount() - deltaTime / ChatTimeout);
        filler->SetFillAmount(fill);
        filler->SetTint(games::TimerColor(1 - fill));
        if (fill > 0)
            isCooling = true;
        else
            MakeChatPopupButtonInteractable(true);
    }
    SetUpdating(isCooling);
}

} // namespace ostrel::ludo

/*
 * Opens and closes the panel of discarded cards and fills it afresh at each opening. A click
 * empties the container, shows the panel and dispatches OnShowlayout; the mediator answers by
 * adding a card for each one in the model's open deck while the frame grows. The start of a round
 * closes the panel through the same path as a click, but without the sound.
 */
#include "games/rummy/discards/MYO_DiscardedView.h"

#include "core/services/MVK_IAudioService.h"
#include "games/rummy/cards/MYO_CardView.h"
#include "games/rummy/model/MYO_GameSignals.h"
#include "games/rummy/model/MYO_IGameModel.h"
#include "platform/scene/Stage.h"
#include "platform/scene/Transform.h"

namespace ostrel::rummy {

namespace {

constexpr double OpenSeconds = 0.25;
constexpr double CloseSeconds = 0.1;

} // namespace

void MYO_DiscardedView::OnCreate()
{
    SetActiveLayout(false);
    ListenToClick(openButton->Clicked, &MYO_DiscardedView::OnClickedShow);
    Listen(bgHideButton->Clicked, &MYO_DiscardedView::OnClickedHide);
    Listen(closeButton->Clicked, &MYO_DiscardedView::OnClickedHide);
}

void MYO_DiscardedView::SetActiveLayout(bool active)
{
    mCanvas->setEnabled(active);
    mCanvas->setVisible(active);
}

void MYO_DiscardedView::OnClickedShow()
{
    for (QQuickItem* card : container->childItems())
        Destroy(card);
    // The frame starts with no height, so that the tween unfolds it vertically.
    Transform::SetScale(frameRect, QPointF(0, 1));
    SetActiveLayout(true);
    // Must follow the clearing above, or the new cards would be destroyed with the old ones.
    OnShowlayout.Dispatch();
    frameTween = Tween::Scale(this, frameRect, QPointF(1, 1), OpenSeconds).SetEase(Ease::OutBack).OnComplete([this] {
        isShowing = true;
    });
}

void MYO_DiscardedView::OnClickedHide()
{
    if (!isShowing)
        return;
    PlayClickSound();
    Close();
}

void MYO_DiscardedView::Close()
{
    if (!isShowing)
        return;
    // The layout is switched off only when the tween ends; doing it earlier would hide the
    // shrinking frame.
    frameTween = Tween::Scale(this, frameRect, QPointF(0, 1), CloseSeconds).OnComplete([this] {
        isShowing = false;
        SetActiveLayout(false);
    });
}

QQuickItem* MYO_DiscardedView::InstaiastanteCardView()
{
    return Stage::Get().Instantiate(cardTemplate, container);
}

void MYO_DiscardedMediator::OnRegister()
{
    MVK_EventMediator::OnRegister();
    Listen(view->OnShowlayout, &MYO_DiscardedMediator::ShowCards);
    Listen(gameSignals->OnRoundStarted, [this] { view->Close(); });
}

void MYO_DiscardedMediator::ShowCards()
{
    for (const MYO_CardVo& card : gameModel->GetOpenDeckCards()) {
        auto* shown = qobject_cast<MYO_CardView*>(view->InstaiastanteCardView());
        // Stops instead of going on, since every card comes from the same template.
        if (!shown)
            return;
        // The wild mark goes on a copy, so the model's own card stays unmarked.
        MYO_CardVo marked = card;
        marked.isWildCard = gameModel->IsWildCard(card);
        shown->Initialise(std::make_shared<MYO_CardVo>(marked));
        shown->SetVisibility(true, 0, 1);
        shown->setVisible(true);
        shown->DisableInterable();
    }
}

} // namespace ostrel::rummy

/*
 * Runs the betting bar as one reversible slide plus a countdown. An offer from OfferTurn or
 * ShowSideshowButtons ends in StartSlideButtons, which resets the bar and slides the new buttons
 * up, or only renews the time when the same buttons are already offered. Presses put up a loader
 * and leave as signals; nothing here decides what a bet does. currentButtons is the shared state:
 * it tells whether an offer is new and which buttons may react, so it has to be set before a slide
 * starts and cleared when the bar goes down.
 */
#include "games/tresko/bets/TRO_GameplayButtonsView.h"

#include "core/extensions/MVK_CurrencyExtensions.h"
#include "core/extensions/MVK_StringExtensions.h"
#include "core/signals/MVK_AppSignals.h"
#include "games/tresko/match/TRO_Constants.h"
#include "platform/scene/Transform.h"
#include "platform/text/Format.h"
#include "platform/tween/Ease.h"

namespace ostrel::tresko {

Button* TRO_GameplayButtonsView::ButtonFor(TRO_BarButton button) const
{
    // The enum's value is the index into BarButtons; a value past the end gives a null pointer
    // rather than a crash here.
    return BarButtons().value(static_cast<int>(button));
}

/// In the order of `TRO_BarButton`.
QList<Button*> TRO_GameplayButtonsView::BarButtons() const
{
    // ButtonFor turns an enum value into an index and SetButtonsInteractable turns the index back,
    // so a new enum value needs its button at the same place in this list.
    return {packButton,  sideshowButton,   showButton,           chaalButton,
            allInButton, raisePopupButton, sideshowAcceptButton, sideshowRejectButton};
}

QList<MVK_ButtonLoader*> TRO_GameplayButtonsView::Loaders() const
{
    // ShowLoader compares pointers only, so the order here carries no meaning, but a loader left
    // out would never be switched on or off.
    return {packLoader, sideshowLoader, showLoader, chaalLoader, allInLoader, raiseLoader, acceptLoader, rejectLoader};
}

void TRO_GameplayButtonsView::OnCreate()
{
    ResetButtons();
    ListenToClick(packButton->Clicked, [this] { Press(packLoader, "pack"); });
    ListenToClick(sideshowButton->Clicked, [this] { Press(sideshowLoader, "sideshow"); });
    ListenToClick(showButton->Clicked, [this] { Press(showLoader, "showdown"); });
    ListenToClick(chaalButton->Clicked, [this] { Press(chaalLoader, "chaal"); });
    ListenToClick(allInButton->Clicked, [this] { Press(allInLoader, "allin"); });
    // raiseButton belongs to the popup, not to BarButtons, so OpenRaisePopup and ClosePopup switch
    // it instead of SetButtonsInteractable.
    ListenToClick(raiseButton->Clicked, [this] { Press(raiseLoader, "raise"); });
    ListenToClick(sideshowAcceptButton->Clicked, [this] { Answer(acceptLoader, true); });
    ListenToClick(sideshowRejectButton->Clicked, [this] { Answer(rejectLoader, false); });
    Listen(raisePopupButton->Clicked, &TRO_GameplayButtonsView::OpenRaisePopup);
    Listen(raisePopupCloseButton->Clicked, [this] { ClosePopup(false); });
    Listen(raiseSlider->ValueChanged, [this](double value) { raiseAmountText->SetText(ToCurrency(value)); });
    // The time spent away counts only while the bar is shown.
    Listen(appSignals->UpdateInternal, [this](double away) {
        if (IsActive())
            UpdateInternal(away);
    });
    SetUpdating(true);
}

void TRO_GameplayButtonsView::Press(MVK_ButtonLoader* loader, const QString& action)
{
    // The loader goes up before the signal: a listener that resets the bar during the dispatch
    // takes it down again, while in the other order it would appear after the reset and stay.
    ShowLoader(loader);
    ActionClicked.Dispatch(action);
}

void TRO_GameplayButtonsView::Answer(MVK_ButtonLoader* loader, bool accepted)
{
    ShowLoader(loader);
    SideshowAnswered.Dispatch(accepted);
}

void TRO_GameplayButtonsView::OfferTurn(const TRO_JoinTableResponseVo& table, std::optional<double> timeout)
{
    if (!table.CanShowButtons()) {
        // Without a timeout the bar jumps down: the reset drops the slide, so HideButtons finds
        // none to play back. With a timeout the buttons slide out instead.
        if (!timeout)
            ResetButtons();
        HideButtons();
        return;
    }
    // The bar may already hold accept and reject, so neither the buttons nor the amounts are
    // touched.
    if (table.gameStatus == TRO_GameStatus::Sideshow)
        return;
    SetRaisePopup(table);
    ShowButtons(table, timeout);
}

void TRO_GameplayButtonsView::ShowButtons(const TRO_JoinTableResponseVo& table, std::optional<double> timeout)
{
    StartSlideButtons(tresko::BarButtons(table), timeout);
}

void TRO_GameplayButtonsView::ShowSideshowButtons(std::optional<double> timeout)
{
    StartSlideButtons({TRO_BarButton::Accept, TRO_BarButton::Reject}, timeout);
}

void TRO_GameplayButtonsView::StartSlideButtons(const QList<TRO_BarButton>& buttons, std::optional<double> timeout)
{
    // The same bets offered again with a timeout of 10 do not slide; only the countdown starts
    // over at 10. currentButtons is filled after ResetButtons, which clears it, and before
    // SlideButtons, whose last callback enables just the buttons it lists.
    if (currentButtons.isEmpty() || buttons != currentButtons) {
        ResetButtons();
        currentButtons = buttons;
        SlideButtons(buttons);
    }
    if (timeout)
        turnTimeout = *timeout;
}

void TRO_GameplayButtonsView::HideButtons()
{
    // With the countdown at zero UpdateInternal does nothing more, so the bar is not hidden a
    // second time.
    turnTimeout = 0;
    SlideButtons({});
    currentButtons.clear();
    ClosePopup(false);
}

void TRO_GameplayButtonsView::ResetButtons()
{
    slideSequence.Kill(true);
    slideSequence = {};
    if (isRaisePopupOpen) {
        popupSequence.Kill(true);
        popupSequence = {};
    }
    for (Button* button : BarButtons())
        Transform::SetAnchoredPosition(button, {0, START_Y_POSITION});
    Transform::SetAnchoredPosition(raisePopupRect, {0, START_Y_POSITION_POPUP});
    raisePopupRect->setVisible(false);
    SetButtonsInteractable(false);
    ShowLoader(nullptr);
    // Below the screen, nothing is offered: the next offer slides in even when it holds the same bets.
    currentButtons.clear();
}

void TRO_GameplayButtonsView::SlideButtons(const QList<TRO_BarButton>& buttons)
{
    if (buttons.isEmpty()) {
        // With no slide left to play back, the buttons are put below the screen directly.
        if (!slideSequence.IsActive()) {
            ResetButtons();
            return;
        }
        // The buttons drop out the way they came.
        slideSequence.SetAutoKill(true).PlayBackwards();
        return;
    }
    // The finished slide is kept, because an empty list later plays this same sequence backwards.
    Tween sequence = Tween::Sequence(this).SetAutoKill(false);
    sequence.AppendCallback([this] {
        SetButtonsInteractable(false);
        ShowLoader(nullptr);
        // Played backwards, this opening callback comes last, so the used slide is let go here and
        // the next hide cannot replay it.
        if (slideSequence.IsBackwards())
            slideSequence = {};
    });
    const QList<double> positions = BarButtonPositions(buttons.size());
    for (qsizetype index = 0; index < buttons.size(); ++index) {
        Button* button = ButtonFor(buttons[index]);
        Transform::SetAnchoredPosition(button, {positions.value(index), START_Y_POSITION});
        // Each button starts 0.05 s after the one before: with four bets the last starts at 0.15 s
        // and, taking 0.25 s, arrives at 0.4 s.
        sequence.Insert(index * 0.05,
                        Tween::MoveAnchoredY(this, button, END_Y_POSITION, TWEEN_TIME).SetEase(Ease::OutBack));
    }
    sequence.AppendCallback([this] {
        // On the way down this callback is passed first, and the buttons must not be enabled as
        // they leave.
        if (!slideSequence.IsBackwards())
            SetButtonsInteractable(true);
        ShowLoader(nullptr);
    });
    // Both callbacks ask slideSequence for its direction, so it must hold the new sequence before
    // that plays.
    slideSequence = sequence;
    slideSequence.PlayForward();
}

void TRO_GameplayButtonsView::ClosePopup(bool closeChatPopup)
{
    // With nothing to close there is no sound and no slide, but raiseButton is still turned off
    // below.
    if (isRaisePopupOpen || (isChatPopupOpen && closeChatPopup)) {
        PlayClickSound();
        popupSequence.SetAutoKill(true).PlayBackwards();
        isRaisePopupOpen = false;
        isChatPopupOpen = false;
    }
    raiseButton->SetInteractable(false);
}

void TRO_GameplayButtonsView::OpenRaisePopup()
{
    // This comes before ClosePopup, which clears isChatPopupOpen.
    if (isChatPopupOpen)
        ChatCovered.Dispatch();
    ClosePopup(true);
    PlayClickSound();
    // ClosePopup has just turned raiseButton off, so enabling it has to follow that call.
    raiseButton->SetInteractable(true);
    isRaisePopupOpen = true;
    // Visibility and the start position are set after the old slide is ended, so they override
    // whatever it leaves behind.
    popupSequence.Kill(true);
    raisePopupRect->setVisible(true);
    Transform::SetAnchoredPosition(raisePopupRect, {0, START_Y_POSITION_POPUP});
    QQuickItem* popup = raisePopupRect;
    popupSequence = Tween::MoveAnchoredY(this, raisePopupRect, 0, TWEEN_TIME)
                        .SetEase(Ease::OutExpo)
                        .SetAutoKill(false)
                        .OnRewind([popup] { popup->setVisible(false); });
}

void TRO_GameplayButtonsView::SetRaisePopup(const TRO_JoinTableResponseVo& table)
{
    const QString chaal = ToCurrency(table.GetChaalAmount());
    chaalAmountText->SetText(chaal);
    showAmountText->SetText(chaal);
    sideshowAmountText->SetText(chaal);
    const float least = table.GetMinimumRaiseAmount();
    const float most = table.GetMaximumRaiseAmount();
    raisePopupAmountText->SetText(ToCurrency(ToText(Widen(least), "N2")));
    raiseAmountText->SetText(ToCurrency(ToText(Widen(least), "N2")));
    minimumRaiseText->SetText(ToCurrency(least));
    maximumRaiseText->SetText(ToCurrency(most));
    const TRO_PlayerVo* me = table.GetMyPlayer();
    // The raise counts as all in when its maximum covers the player's whole amount: a maximum of
    // 500 does for 400 but not for 800. Without an own player it counts as all in too.
    const bool isAllIn = !me || most >= ToFloat(me->amount);
    maximumRaiseLabel->SetKey(isAllIn ? "TRO_GameplayButtons_004" : "TRO_Gameplay_030");
    raiseSlider->SetMinimum(Widen(least));
    raiseSlider->SetMaximum(Widen(most));
    // Every call puts the slider back to the least, even when the same bets are offered again and
    // the bar does not slide.
    raiseSlider->SetValue(Widen(least));
}

QString TRO_GameplayButtonsView::GetRaiseAmount(const QString& limitAmount) const
{
    return RaiseAmountText(raiseSlider->Value(), limitAmount);
}

void TRO_GameplayButtonsView::SetButtonsInteractable(bool interactable)
{
    // Only the offered bets are above the screen; the rest stay as the last reset left them, not interactable.
    const QList<Button*> buttons = BarButtons();
    for (qsizetype index = 0; index < buttons.size(); ++index)
        buttons[index]->SetInteractable(interactable && currentButtons.contains(static_cast<TRO_BarButton>(index)));
}

void TRO_GameplayButtonsView::ShowLoader(const MVK_ButtonLoader* loader)
{
    // At most one loader shows at a time; a null loader matches none and turns all of them off.
    for (MVK_ButtonLoader* each : Loaders())
        each->SetActive(each == loader);
}

void TRO_GameplayButtonsView::UpdateInternal(double deltaTime)
{
    if (turnTimeout <= 0)
        return;
    // Time spent away arrives in one piece: 5 s left less 8 s away gives -3, and HideButtons sets
    // it back to 0. Running out only hides the bar; no bet is sent.
    turnTimeout -= deltaTime;
    if (turnTimeout <= 0)
        HideButtons();
}

} // namespace ostrel::tresko

/*
 * Counts down on two overlays, one for the search for players and one for the start of a round.
 * Each `UpdateInternal` is driven both by the frame time and by the app signal of that name, so a
 * count also moves on by seconds reported through the signal. Each step takes the seconds off,
 * writes the text and shows the canvas; at the end the search asks to wait, while the round hides
 * itself.
 */
#include "games/common/overlays/Overlays.h"

#include "core/services/MVK_IAudioService.h"
#include "core/services/MVK_ILocalizationService.h"
#include "core/signals/MVK_AppSignals.h"
#include "games/common/tablekit/frame/DetailColumns.h"
#include "platform/text/Format.h"

namespace ostrel::games {

void MatchingOverlayView::OnStart()
{
    MVK_EventView::OnStart();
    // The keys come from a virtual method, so they can't be read in the constructor. The texts are
    // looked up once here and reused by each step of the count.
    const Keys keys = MatchingKeys();
    texts = {localizationService->GetText(keys.matching), localizationService->GetText(keys.seconds),
             localizationService->GetText(keys.wait), localizationService->GetText(keys.second)};
}

void MatchingOverlayView::OnEnable()
{
    MVK_EventView::OnEnable();
    SetUpdating(true);
    Listen(appSignals->UpdateInternal, &MatchingOverlayView::UpdateInternal);
}

void MatchingOverlayView::OnDisable()
{
    MVK_EventView::OnDisable();
    StopListening(appSignals->UpdateInternal);
}

void MatchingOverlayView::OnUpdate(double deltaTime)
{
    if (isShowing || matchingTimeout > 0)
        UpdateInternal(deltaTime);
}

void MatchingOverlayView::SetTableInfo(const QString& tableInfo)
{
    const std::optional<DetailColumns> columns = tableInfoLabels
        ? DetailColumns::Split(tableInfo, localizationService->GetText(DetailColumns::SeparatorKey))
        : std::nullopt;
    // Without a split the labels are cleared, or those of the previous table would stand beside
    // the whole text.
    if (tableInfoLabels)
        localizationService->LocalizeText(tableInfoLabels, columns ? columns->labels : QString(), false);
    localizationService->LocalizeText(tableInfoText, columns ? columns->values : tableInfo, false);
}

void MatchingOverlayView::SetMatchingMessage(bool isActive, const QString& message)
{
    SetActiveLayout(isActive);
    localizationService->LocalizeText(matchingText, message, false);
}

void MatchingOverlayView::SetActiveLayout(bool active)
{
    isShowing = active;
    matchingCanvas->setVisible(active);
}

void MatchingOverlayView::StopMatching()
{
    // Below zero means that no search is being timed, so later updates return early and can't show
    // the canvas again.
    matchingTimeout = -1;
    SetMatchingMessage(false, {});
}

QString MatchingOverlayView::MatchingMessage(const QString& matching, const QString& seconds, const QString& unit) const
{
    return Format("{0}\n{1} {2}", matching, seconds, unit);
}

void MatchingOverlayView::UpdateInternal(double seconds)
{
    if (matchingTimeout <= 0)
        return;
    matchingTimeout -= seconds;
    // Rounding up keeps a started second on show: 2.5 left reads 3, and 0.9 reads 1 with the
    // singular unit.
    const int shown = int(std::ceil(matchingTimeout));
    SetMatchingMessage(true,
                       MatchingMessage(texts.matching, localizationService->LocalizeNumber(QString::number(shown)),
                                       shown == 1 ? texts.second : texts.seconds));
    if (matchingTimeout <= 0) {
        // Zero ends the count, so the next update returns early and the hook runs once for each
        // timeout set. It is set before the hook is called, which leaves an override free to set a
        // new timeout.
        matchingTimeout = 0;
        SetMatchingMessage(true, texts.wait);
        OnMatchingTimedOut();
    }
}

void RoundOverlayView::OnEnable()
{
    MVK_EventView::OnEnable();
    SetUpdating(true);
    Listen(appSignals->UpdateInternal, &RoundOverlayView::UpdateInternal);
}

void RoundOverlayView::OnDisable()
{
    MVK_EventView::OnDisable();
    StopListening(appSignals->UpdateInternal);
}

void RoundOverlayView::SetRoundStartTimeout(double seconds, const QString& sound, double soundLength)
{
    // An empty name clears the cue, so the sound of an earlier round isn't played. Otherwise the
    // name is captured by value, as the cue runs after this call has returned.
    if (sound.isEmpty())
        countdown.SetCue(0, {});
    else
        countdown.SetCue(soundLength, [this, sound](double seek) { audioService->PlaySFX(sound, seek); });
    countdown.Start(seconds);
}

void RoundOverlayView::SetRoundStartMessage(bool active, const QString& message)
{
    roundCanvas->setVisible(active);
    localizationService->LocalizeText(roundText, message, false);
}

void RoundOverlayView::Reset()
{
    countdown.Stop();
    SetRoundStartMessage(false, {});
}

void RoundOverlayView::UpdateInternal(double seconds)
{
    if (!countdown.IsRunning())
        return;
    // Taken before the step, so the full count is seen first: from 8, a step of 1 still shows 8.
    // It is stored ahead of `RoundMessage`, because `SecondsUnit` picks the unit from it.
    shownSeconds = countdown.ShownSeconds();
    if (countdown.Advance(seconds)) {
        Reset();
        return;
    }
    SetRoundStartMessage(true, RoundMessage(localizationService->LocalizeNumber(QString::number(shownSeconds))));
}

QString RoundOverlayView::SecondsUnit(const QString& manyKey) const
{
    return localizationService->GetText(shownSeconds == 1 ? SecondKey : manyKey);
}

} // namespace ostrel::games

/*
 * Shows the latest crashes as coloured cells and grows the strip over the screen and back. The
 * cells are made once, hidden, and each new list refills them. That list also sets the height the
 * next expansion uses. Expanding and collapsing animate the same items, so each ends the running
 * sequences before it starts its own, and the more and less buttons trade places only when a
 * sequence completes.
 */
#include "games/jinsor/history/JNS_RoundHistoryView.h"

#include "core/logging/MVK_Debug.h"
#include "core/services/MVK_IAudioService.h"
#include "games/common/board/seat/TurnTimer.h"
#include "games/jinsor/history/JNS_RoundHistoryInfoPopupVo.h"
#include "games/jinsor/model/JNS_GameSignals.h"
#include "platform/scene/Stage.h"
#include "platform/scene/Transform.h"
#include "platform/text/Format.h"

#include <cmath>

namespace ostrel::jinsor {

namespace {

constexpr int CellsInARow = 5;
constexpr double RowHeight = 100;
constexpr double Margin = 20;
// The height is one RowHeight, without the Margin that the expanded height adds.
constexpr QSizeF Collapsed{800, 100};
constexpr double ExpandedWidth = 1030;
/// Where the background lies in the strip, whose top left is its origin: expanded, it leaves room for the header.
constexpr double CollapsedY = 0;
constexpr double ExpandedY = -120;
constexpr double OverlayOpacity = 0.65;
/// Not quite 0, so that the collapsed background still takes presses.
constexpr double CollapsedBackground = 0.003;

} // namespace

// Keeps the round and its colour as well as showing them, because GetPanelVo needs both when the
// cell is tapped. Showing the cell undoes an earlier Reset.
void JNS_RoundHistoryCellView::Initialize(const JNS_RoundHistoryCellVo& entry, const QColor& newColor)
{
    roundHistoryCellVo = entry;
    color = newColor;
    crashValueText->SetText(ToText(double(entry.CrashValue()), "N2") + "x");
    crashValueText->setProperty("color", color);
    setVisible(true);
}

// The request holds its own copy of the round, so refilling the cell later does not change a popup
// already asked for.
std::shared_ptr<JNS_RoundHistoryInfoPopupVo> JNS_RoundHistoryCellView::GetPanelVo() const
{
    auto request = std::make_shared<JNS_RoundHistoryInfoPopupVo>();
    request->RoundHistoryCellVo = roundHistoryCellVo;
    request->MultiplierColor = color;
    return request;
}

void JNS_RoundHistoryView::OnStart()
{
    MVK_PanelView::OnStart();
    // Counts the cells already there, so running this again adds none beyond the 25.
    while (cells.size() < Cells)
        cells.append(Stage::Get().Instantiate<JNS_RoundHistoryCellView>(cellTemplate.Get(), cellsRect));
    for (const auto& cell : cells)
        cell->Reset();
}

void JNS_RoundHistoryView::OnEnable()
{
    Listen(moreButton->Clicked, &JNS_RoundHistoryView::OnClickMoreButton);
    Listen(lessButton->Clicked, &JNS_RoundHistoryView::OnClickLessButton);
    // A press on the overlay outside the strip collapses it just as the less button does.
    Listen(overlayButton->Clicked, &JNS_RoundHistoryView::OnClickLessButton);
}

void JNS_RoundHistoryView::OnDisable()
{
    StopListening(moreButton->Clicked);
    StopListening(lessButton->Clicked);
    StopListening(overlayButton->Clicked);
}

// Only sends the request; the rounds come later, through the mediator's call of OnSetData.
void JNS_RoundHistoryView::RefreshData()
{
    gameSignals->GetRoundHistory.Dispatch();
}

QColor JNS_RoundHistoryView::Evaluate(const QList<QColor>& stops, double share)
{
    return games::GradientColor(stops, share);
}

void JNS_RoundHistoryView::OnSetData(const QList<JNS_RoundHistoryCellVo>& history)
{
    // The type is spelled out because size() is a qsizetype and Cells an int, from which std::min
    // could not deduce one type.
    const qsizetype shown = std::min<qsizetype>(history.size(), Cells);
    if (history.size() > Cells)
        MVK_Debug::LogWarningFormat("<JNS_RoundHistoryView/OnSetData> {0} rounds, the oldest {1} left out",
                                    int(history.size()), int(history.size() - Cells));
    // Rounds up to whole rows: 25 rounds give 5 * 100 + 20 = 520, 7 rounds give 2 * 100 + 20 =
    // 220, and none gives 20.
    historyHeight = std::ceil(double(shown) / CellsInARow) * RowHeight + Margin;
    // Hides every cell first, or those past the end of a shorter list would go on showing rounds
    // of the previous one.
    for (const auto& cell : cells)
        if (cell)
            cell->Reset();
    // The search for the smallest and largest starts from history[0], which an empty list lacks.
    if (shown == 0)
        return;

    QList<QColor> stops;
    for (const QVariant& stop : colorGradient)
        stops.append(stop.value<QColor>());
    float smallest = history[0].CrashValue();
    float largest = smallest;
    // Looks only at the rounds shown, so one left out cannot stretch the colour scale. Crashes of
    // 1, 3 and 5 get the shares 0, 0.5 and 1.
    for (qsizetype index = 0; index < shown; ++index) {
        smallest = std::min(smallest, history[index].CrashValue());
        largest = std::max(largest, history[index].CrashValue());
    }
    // The list of cells is empty until OnStart has run, so the second bound keeps the index inside
    // it.
    for (qsizetype index = 0; index < shown && index < cells.size(); ++index) {
        // All alike, the share would be 0 / 0: they all take the start colour.
        const double share = largest > smallest ? (history[index].CrashValue() - smallest) / (largest - smallest) : 0;
        cells[index]->Initialize(history[index], Evaluate(stops, share));
    }
}

void JNS_RoundHistoryView::KillSequences()
{
    hideSequence.Kill(true);
    showSequence.Kill(true);
}

void JNS_RoundHistoryView::OnClickMoreButton()
{
    audioService->PlaySFX("ButtonClick");
    // Stays disabled until HideHistory completes, so a second tap cannot start another expansion.
    moreButton->SetInteractable(false);
    ShowHistory(ANIMATION_TIME);
}

void JNS_RoundHistoryView::OnClickLessButton()
{
    audioService->PlaySFX("ButtonClick");
    // Both ways to collapse are shut together; ShowHistory's completion opens them again.
    lessButton->SetInteractable(false);
    overlayButton->SetInteractable(false);
    HideHistory(ANIMATION_TIME);
}

void JNS_RoundHistoryView::ShowHistory(double time)
{
    // The overlay is shown before the strip moves into it, because an item under a hidden parent
    // is not drawn.
    overlayRect->setVisible(true);
    Transform::SetParent(stripObject, overlayRect);
    KillSequences();
    showSequence =
        Tween::Sequence(this)
            .Join(Tween::Fade(this, overlayImage, OverlayOpacity, time).SetEase(Ease::OutQuint))
            .Join(Tween::Fade(this, backgroundImage, 1, time).SetEase(Ease::OutQuint))
            .Join(Tween::Fade(this, headerText, 1, time).SetEase(Ease::OutQuint))
            .Join(Tween::MoveLocalY(this, backgroundRect, ExpandedY, time).SetEase(Ease::OutQuint))
            .Join(Tween::Size(this, backgroundRect, {ExpandedWidth, historyHeight}, time).SetEase(Ease::OutQuint))
            .OnComplete(Guard([this] {
                // Lets go of the finished sequence, so a later KillSequences finds nothing here to
                // end.
                showSequence = {};
                moreButton->setVisible(false);
                lessButton->setVisible(true);
                lessButton->SetInteractable(true);
                overlayButton->SetInteractable(true);
            }));
    showSequence.Play();
}

void JNS_RoundHistoryView::HideHistory(double time)
{
    KillSequences();
    hideSequence = Tween::Sequence(this)
                       .Join(Tween::Fade(this, overlayImage, 0, time).SetEase(Ease::OutQuint))
                       .Join(Tween::Fade(this, backgroundImage, CollapsedBackground, time).SetEase(Ease::OutQuint))
                       .Join(Tween::Fade(this, headerText, 0, time).SetEase(Ease::OutQuint))
                       .Join(Tween::MoveLocalY(this, backgroundRect, CollapsedY, time).SetEase(Ease::OutQuint))
                       .Join(Tween::Size(this, backgroundRect, Collapsed, time).SetEase(Ease::OutQuint))
                       .OnComplete(Guard([this] {
                           hideSequence = {};
                           lessButton->setVisible(false);
                           moreButton->setVisible(true);
                           moreButton->SetInteractable(true);
                           // The strip goes home only now, so it stays above the screen while it
                           // shrinks, and it leaves the overlay before that is hidden.
                           Transform::SetParent(stripObject, homeParentRect);
                           overlayRect->setVisible(false);
                       }));
    hideSequence.Play();
}

} // namespace ostrel::jinsor

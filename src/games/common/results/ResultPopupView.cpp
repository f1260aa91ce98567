/*
 * Grows a popup's result rows on demand, hides them between fills and plays a round's sound and
 * confetti. Nothing here removes a row, so an index keeps its item; GetResultCell doesn't show a
 * hidden row again, which is left to its caller.
 */
#include "games/common/results/ResultPopupView.h"

#include "core/logging/MVK_Debug.h"
#include "core/services/MVK_IAudioService.h"
#include "platform/scene/Stage.h"

namespace ostrel::games {

void ResultCell::SetWinner(bool isWinner)
{
    if (winner == isWinner)
        return;
    winner = isWinner;
    Q_EMIT winnerChanged();
}

QQuickItem* ResultPopupView::GetResultCell(qsizetype index)
{
    if (index < 0)
        return nullptr;
    // Fills the gap up to the index: with two rows laid out, index 3 makes rows 2 and 3.
    while (resultCells.size() <= index) {
        QQuickItem* container = resultCells.isEmpty() ? nullptr : resultCells.first()->parentItem();
        if (!resultCellTemplate || !container) {
            MVK_Debug::LogError("<ResultPopupView/GetResultCell> There is no row to copy");
            return nullptr;
        }
        resultCells.append(Ref<QQuickItem>(Stage::Get().Instantiate(resultCellTemplate, container)));
    }
    return resultCells[index];
}

void ResultPopupView::HideResultCells()
{
    for (QQuickItem* cell : std::as_const(resultCells))
        cell->setVisible(false);
}

void ResultPopupView::PlayOutcome(bool won)
{
    audioService->PlaySFX(won ? QStringLiteral("GameWon") : QStringLiteral("GameLose"));
    if (won && confettiParticles)
        confettiParticles->Play();
}

} // namespace ostrel::games

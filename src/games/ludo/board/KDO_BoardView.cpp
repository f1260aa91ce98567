/*
 * Shows the time left as minutes and seconds, and near the end on a second panel too.
 */
#include "games/ludo/board/KDO_BoardView.h"

#include "platform/text/Format.h"

namespace ostrel::ludo {
namespace {

constexpr double LastSeconds = 10;

} // namespace

void KDO_BoardView::SetCountDownTimer(double remainingSeconds)
{
    // The fraction is cut off, so 75.9 shows as 1:15.
    const auto seconds = qint64(remainingSeconds);
    roundTimer->SetText(Format("{0}:{1:00}", seconds / 60, seconds % 60));
    // Tests the uncut value: 10.4 shows 0:10 but does not open the panel yet.
    if (remainingSeconds <= LastSeconds) {
        roundlast10SecTimePanel->setVisible(true);
        roundlast10SecTimeText->SetText(ToText(seconds));
    }
}

} // namespace ostrel::ludo

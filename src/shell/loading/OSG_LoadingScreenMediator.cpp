/*
 * Animates the loading screen's dots from registration on.
 */
#include "shell/loading/OSG_LoadingScreenMediator.h"

namespace ostrel::shell {

void OSG_LoadingScreenMediator::OnRegister()
{
    MVK_EventMediator::OnRegister();
    StartRoutine(DotsAnimation());
}

Routine OSG_LoadingScreenMediator::DotsAnimation()
{
    // Shows 0, 1, 2 and 3 dots, then none again, a full round in two seconds.
    for (int dots = 0;; dots = (dots + 1) % 4) {
        view->SetDotsText(QString(dots, u'.'));
        co_await Seconds(0.5);
    }
}

} // namespace ostrel::shell

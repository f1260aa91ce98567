/*
 * Prepares a lobby's screen: it starts with the loading sign and a working back button, and
 * reveals the count and the logo when they are supplied. A routine redraws the visible rows at a
 * steady pace. The view also holds notifications back while the lobby loads and when it closes for
 * a screen other than home.
 */
#include "core/lobby/MVK_LobbyView.h"

#include "core/model/MVK_IAppModel.h"
#include "core/panels/MVK_IPanelModel.h"
#include "core/services/MVK_ILocalizationService.h"
#include "platform/text/Format.h"

namespace ostrel {
namespace {

// Both times are in seconds: rows refresh about 1, 3 and 5 seconds after the start, and so on.
constexpr double FirstRefreshDelay = 1;
constexpr double RefreshInterval = 2;

} // namespace

void MVK_LobbyView::OnCreate()
{
    MVK_ScrollView::OnCreate();
    appModel->CanShowNotifications = false;
    onlineCountObject->setVisible(false);
    logoImage->setVisible(false);
    Loading()->setVisible(true);
    // A lobby whose data never arrives must still have a way out.
    headerView->Initialize(std::nullopt, true);
}

void MVK_LobbyView::OnStart()
{
    MVK_ScrollView::OnStart();
    StartRoutine(RefreshCells());
}

void MVK_LobbyView::OnDestroy()
{
    MVK_ScrollView::OnDestroy();
    // On the way home the flag is left as it is; towards any other screen notifications are turned
    // off again.
    if (panelModel->CurrentScreen != MVK_ScreenNames::HOME_SCREEN)
        appModel->CanShowNotifications = false;
}

Routine MVK_LobbyView::RefreshCells()
{
    co_await Seconds(FirstRefreshDelay);
    for (;;) {
        RefreshActiveCellViews();
        co_await Seconds(RefreshInterval);
    }
}

void MVK_LobbyView::InitializeUserCount()
{
    onlineCountObject->setVisible(true);
    // Shows 0 until a real count arrives, so no placeholder from the template is seen.
    SetOnlineCount(0);
}

void MVK_LobbyView::SetOnlineCount(qint64 onlineCount)
{
    // The label is translated first and the number added after it, so a count of 120 reads as the
    // label, a blank and 120.
    const QString text = Format("{0} {1}", localizationService->GetText("Home_011"), onlineCount);
    localizationService->LocalizeText(onlineCountText, text, false);
}

void MVK_LobbyView::SetGameLogoBanner(const QImage& texture)
{
    logoImage->setVisible(true);
    logoImage->SetImage(texture);
}

} // namespace ostrel

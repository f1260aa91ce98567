/*
 * Carries a game launch from a deep link to the open lobby. OnDeeplinking checks the link, marks
 * the game as loaded and requests its bundle; OnBundleLoaded picks the launch up again when the
 * download service answers, and OpenLobby ends it. The fields game and bundle hold the launch
 * between these signals. Each failure after the launch has begun leads to a dialog and to the
 * view's ResetGameLauncher, which unloads the game.
 */
#include "shell/home/OSG_HomeScreenMediator.h"

#include "core/model/MVK_IAppModel.h"
#include "core/panels/MVK_IPanelModel.h"
#include "core/requests/MVK_DialogVo.h"
#include "core/requests/MVK_Dialogs.h"
#include "core/services/MVK_ICrashReportService.h"
#include "core/services/MVK_IDownloadService.h"
#include "core/services/MVK_ILocalizationService.h"
#include "core/signals/MVK_AppSignals.h"
#include "core/socket/MVK_SocketSignals.h"
#include "core/socket/MVK_SocketVo.h"
#include "platform/bundles/ContentBundle.h"
#include "platform/scene/Stage.h"
#include "platform/scene/Templates.h"
#include "platform/text/Markup.h"
#include "shell/home/LaunchTable.h"

namespace ostrel::shell {
namespace {

const QString IncorrectBundleKey = "Confirmation_096";
/// The one failure that trying again can mend.
const QString DownloadFailedKey = "Confirmation_090";

// A reason not listed here counts as a failed download, and so gets the dialog with a retry
// button.
QString FailureKey(const QString& failureReason)
{
    if (failureReason == MVK_ContentBundleDownloadVo::IncorrectBundle)
        return IncorrectBundleKey;
    if (failureReason == MVK_ContentBundleDownloadVo::DiskFull)
        return "Confirmation_097";
    if (failureReason == MVK_ContentBundleDownloadVo::DiskIssue)
        return "Confirmation_098";
    return DownloadFailedKey;
}

} // namespace

void OSG_HomeScreenMediator::OnRegister()
{
    MVK_EventMediator::OnRegister();
    Listen(appSignals->GetDeeplinking, &OSG_HomeScreenMediator::OnDeeplinking);
    Listen(downloadService->OnBundleLoaded, &OSG_HomeScreenMediator::OnBundleLoaded);
    // The count is shown as finished text, not as a key, so it has to be put together again in the
    // new language.
    Listen(localizationService->OnSwitchLanguage, view, &OSG_HomeScreenView::SetOnlineCount);
    Listen(socketSignals->UsersCountReceived, &OSG_HomeScreenMediator::OnUsersCountReceived);
}

void OSG_HomeScreenMediator::OnStart()
{
    appSignals->SetHeaderBanners.Dispatch(appModel->AppConfig.assets);
}

void OSG_HomeScreenMediator::OnUsersCountReceived(const MVK_SocketVo& event)
{
    // The event only says that a count changed; the view reads the number from the socket service.
    if (event.IsZidureZizuv())
        view->SetOnlineCount();
}

void OSG_HomeScreenMediator::OnDeeplinking(const QString& location)
{
    // Links to other places, such as the footer's popups, also arrive here and must pass without a
    // warning.
    if (!FindLaunchEntry(location))
        return;
    const auto named = appModel->AppConfig.GetGameByID(location);
    // Being in the launch table is not enough: the configuration must list the game too, and allow
    // it on this device. An unlisted game is logged with an empty tag.
    if (!named || !named->CanLaunch(*device)) {
        MVK_Debug::LogWarningFormat(
            "<OSG_HomeScreenMediator/OnDeeplinking/{0}> Couldn't launch the game because of the tag '{1}'", location,
            named ? named->GetTag() : QString());
        return;
    }
    // This comes before any field is changed, so a second link leaves the running launch its game
    // and bundle.
    if (!appModel->CurrentLoadedGame.isEmpty()) {
        ReportLaunchError(location,
                          Format("Couldn't load the game because another game '{0}' was already loaded.",
                                 appModel->CurrentLoadedGame));
        return;
    }

    game = named;
    // From here on, further game links are turned away by the check above.
    appModel->CurrentLoadedGame = game->id;
    appModel->CanDeeplink = false;
    // Brings up the launcher card, which then covers the screen during the download.
    appSignals->LoadGame.Dispatch(game->id);

    if (const auto found = game->assets.GetBundleByPlatform()) {
        // Stored before the request, because OnBundleLoaded compares names with it and a retry
        // loads it again.
        bundle = *found;
        downloadService->LoadBundle(bundle);
        return;
    }
    ReportLaunchError(location, "Couldn't locate a bundle for this particular build version.");
    view->ResetGameLauncher();
    // Only now, since unloading clears the dialogs. It has replaced this screen, too.
    OpenBundleUnavailableConfirmationPoup();
}

void OSG_HomeScreenMediator::ReportLaunchError(const QString& location, const QString& message)
{
    const QString line = Format("<OSG_HomeScreenMediator/OnDeeplinking/{0}> {1}", location, message);
    MVK_Debug::LogError(line);
    // The exception is never thrown; it only carries the line to the crash report.
    crashReportService->LogException(std::runtime_error(line.toStdString()));
}

void OSG_HomeScreenMediator::OnBundleLoaded(const MVK_ContentBundleDownloadVo& result)
{
    // The service reports other bundles too, and before the first launch there is no game to go on
    // with.
    if (!game || result.bundle.name != bundle.name)
        return;
    if (!result.contentBundle) {
        OpenBundleFailureConfirmationPoup(FailureKey(result.failureReason), result.errorMessage);
        return;
    }
    // OpenLobby asks this bundle whether it unlocks the lobby, so it must be in place first.
    panelModel->CurrentContentBundle = result.contentBundle;
    localizationService->LoadGameJson(game->id);
    OpenLobby();
}

void OSG_HomeScreenMediator::OpenLobby()
{
    // Without its lobby the launcher would cover the screen for good.
    const QString& lobby = FindLaunchEntry(game->id)->lobbyScreen;
    // The bundle must unlock the lobby and the template must exist. If either fails, the player
    // gets the dialog for an incorrect bundle, which offers no retry.
    if (panelModel->CurrentContentBundle->Unlocks(lobby) && Stage::Get().GetTemplates().Contains(lobby))
        OpenScreen(lobby);
    else
        OpenBundleFailureConfirmationPoup(IncorrectBundleKey, {});
}

void OSG_HomeScreenMediator::OpenBundleUnavailableConfirmationPoup()
{
    // With no later version to update to, naming one would send the player to the version already running.
    if (!MVK_Constants::IS_UPDATE_AVAILABLE)
        return OpenPanel(Notice("Common_005", "Home_505"));
    // The version is escaped below because it is set inside colour markup.
    const QString version = localizationService->LocalizeNumber(appModel->AppConfig.versions.GetLatestVersion());
    auto dialog =
        Confirmation("Common_005",
                     Format("{0} <color=#FFEF00>{1}</color> {2}", localizationService->GetText("Confirmation_107"),
                            Markup::Escape(version), localizationService->GetText("Confirmation_108")));
    // The message is already localized and joined from two texts around the version, so it must
    // not be looked up as a key.
    dialog.IsMessageKey = false;
    dialog.YesButtonText = "Confirmation_035";
    dialog.OnYesButtonClicked = UpdateAction();
    dialog.NoButtonText = "Common_004";
    OpenPanel(std::move(dialog));
}

// Offers a retry only for a failed download; any other failure leaves a single button that ends
// the launch. The launcher card stays up behind the dialog until reset runs.
void OSG_HomeScreenMediator::OpenBundleFailureConfirmationPoup(const QString& messageKey, const QString& errorMessage)
{
    const auto reset = Guard([this] { view->ResetGameLauncher(); });
    auto dialog = Confirmation("Common_005", messageKey);
    // The error text is escaped so that a "<" in it shows as a character and does not start a tag.
    if (!errorMessage.isEmpty())
        dialog.Footer = Format("<color=red>Error: {0}</color>", Markup::Escape(errorMessage));

    if (messageKey == DownloadFailedKey) {
        dialog.YesButtonText = "Common_019";
        // The game and bundle are unchanged, so the new result passes the name check in
        // OnBundleLoaded and the launch goes on from there.
        dialog.OnYesButtonClicked = Guard([this] { downloadService->LoadBundle(bundle); });
        dialog.NoButtonText = "Common_004";
        dialog.OnNoButtonClicked = reset;
    } else {
        dialog.YesButtonText = "Common_003";
        dialog.OnYesButtonClicked = reset;
    }
    OpenPanel(std::move(dialog));
}

} // namespace ostrel::shell

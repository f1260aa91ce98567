/*
 * Registers the shell's types with the framework: a mediator for each view listed, and a command
 * for the signal that asks to reconnect a game. The two Bind functions only fill the binders they
 * are given, while OnStart changes a setting of the socket service once the base class has
 * started.
 */
#include "shell/OSG_Binder.h"

#include "core/socket/MVK_ISocketService.h"
#include "core/socket/MVK_SocketConstants.h"
#include "core/socket/MVK_SocketSignals.h"
#include "platform/injection/Context.h"
#include "shell/banner/OSG_BannerPopupMediator.h"
#include "shell/carousel/OSG_HeaderBannerMediator.h"
#include "shell/checks/OSG_SecurityChecksScreenMediator.h"
#include "shell/dialogs/DialogMediators.h"
#include "shell/footer/OSG_FooterMediator.h"
#include "shell/home/OSG_HomeScreenMediator.h"
#include "shell/learnings/LearningsMediators.h"
#include "shell/loading/OSG_LoadingScreenMediator.h"
#include "shell/session/OSG_BlockerScreenMediator.h"
#include "shell/session/OSG_NotificationPopupMediator.h"
#include "shell/session/OSG_ReconnectGameCommand.h"
#include "shell/signin/SignInMediators.h"
#include "shell/support/SupportMediators.h"
#include "shell/webview/OSG_WebViewPopupMediator.h"

namespace ostrel::shell {

void OSG_Binder::BindViews(MediationBinder& mediation)
{
    // A view that needs a mediator must have its line here; the mediator reaches the view through
    // a ViewOf member, as OSG_BannerPopupMediator does.
    mediation.Bind<OSG_LoadingScreenView, OSG_LoadingScreenMediator>();
    mediation.Bind<OSG_SecurityChecksScreenView, OSG_SecurityChecksScreenMediator>();
    mediation.Bind<OSG_LoginScreenView, OSG_LoginScreenMediator>();
    mediation.Bind<OSG_OtpScreenView, OSG_OtpScreenMediator>();
    mediation.Bind<OSG_BlockerScreenView, OSG_BlockerScreenMediator>();
    mediation.Bind<OSG_NotificationPopupView, OSG_NotificationPopupMediator>();
    mediation.Bind<OSG_ScrollablePopupView, OSG_ScrollablePopupMediator>();
    mediation.Bind<OSG_InputPopupView, OSG_InputPopupMediator>();
    mediation.Bind<OSG_BannerPopupView, OSG_BannerPopupMediator>();
    mediation.Bind<OSG_ConfirmationPopupView, OSG_ConfirmationPopupMediator>();
    mediation.Bind<OSG_WebViewPopupView, OSG_WebViewPopupMediator>();
    mediation.Bind<OSG_HelpDeskPopupView, OSG_HelpDeskPopupMediator>();
    mediation.Bind<OSG_FeedbackPopupView, OSG_FeedbackPopupMediator>();
    mediation.Bind<OSG_LearningsPopupView, OSG_LearningsPopupMediator>();
    mediation.Bind<OSG_LearningsCellView, OSG_LearningsCellMediator>();
    mediation.Bind<OSG_HomeScreenView, OSG_HomeScreenMediator>();
    // Only the strip has a mediator: its cells, OSG_HeaderBannerCellView, are filled by
    // OSG_HeaderBannerMediator itself.
    mediation.Bind<OSG_HeaderBannerView, OSG_HeaderBannerMediator>();
    mediation.Bind<OSG_FooterView, OSG_FooterMediator>();
}

void OSG_Binder::BindCommands(CommandBinder& commands)
{
    // Dispatching ReconnectGame is what runs the command; nothing here calls it directly.
    commands.Bind<OSG_ReconnectGameCommand>(socketSignals->ReconnectGame);
}

void OSG_Binder::OnStart()
{
    MVK_Binder::OnStart();
    // Leaves the USERS_COUNT responses out of the socket's log, once the base class's OnStart is
    // done.
    socketService->ZidureZizuv().IgnoreLogs(MVK_SocketConstants::MVK_ResponseEndpoints::USERS_COUNT);
}

} // namespace ostrel::shell

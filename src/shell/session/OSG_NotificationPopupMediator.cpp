/*
 * Turns matchmaking messages from the socket into a toast, and a tap on that toast into a deep
 * link. A message first has to pass the view's checks; its link is then kept, the texts are worked
 * out from that link alone, and only then is the view told to slide in. A language switch works
 * the texts out again from the same kept link.
 */
#include "shell/session/OSG_NotificationPopupMediator.h"

#include "core/extensions/MVK_CurrencyExtensions.h"
#include "core/extensions/MVK_StringExtensions.h"
#include "core/model/MVK_IAppModel.h"
#include "core/services/MVK_IAudioService.h"
#include "core/services/MVK_ILocalizationService.h"
#include "core/signals/MVK_AppSignals.h"
#include "core/socket/MVK_SocketSignals.h"
#include "core/socket/SessionRecords.h"

namespace ostrel::shell {

namespace {

/// Words of a link with their text keys. The first that a link contains decides.
using Words = QList<std::pair<QString, QString>>;

const QString LudoTitle = "Game_001";
// The order matters: a word that contains another has to stand before it, or the shorter one would
// decide.
const Words Titles = {{MVK_GameIDs::MEGA_LUDO, "Game_006"},
                      {MVK_GameIDs::LUDO, LudoTitle},
                      {MVK_GameIDs::TRESKO, "Game_002"},
                      {MVK_GameIDs::CALLBREAK, "Game_003"},
                      {MVK_GameIDs::SNAKES_AND_LADDERS, "Game_004"}};
const Words LudoModes = {{"Classic", "KDO_Mode_001"}, {"Quick", "KDO_Mode_002"}, {"Furious", "KDO_Mode_003"}};

QString KeyOf(const QString& link, const Words& words)
{
    for (const auto& [word, key] : words) {
        if (link.contains(word, Qt::CaseInsensitive))
            return key;
    }
    return {};
}

} // namespace

void OSG_NotificationPopupMediator::OnRegister()
{
    MVK_EventMediator::OnRegister();
    Listen(view->OnDeeplinkButtonClickAction, &OSG_NotificationPopupMediator::OnDeeplinkButtonClickEvent);
    Listen(localizationService->OnSwitchLanguage, &OSG_NotificationPopupMediator::LocalizeTexts);
    Listen(socketSignals->MatchMakingNotification, &OSG_NotificationPopupMediator::OnNotificationRecieved);
}

void OSG_NotificationPopupMediator::OnNotificationRecieved(const MVK_SocketVo& socketVo)
{
    // An invitation that fails here is dropped, not queued. The check comes before the link is
    // stored, so a toast on show keeps the link that its button will open.
    if (view->CanDiscradNotification(true) || !view->CanShowNotification())
        return;
    try {
        deeplink = socketVo.GetData<MVK_MatchMakingNotificationResponseVo>().deeplink;
    } catch (const JsonError& error) {
        return LogError("OnNotificationRecieved", "Unreadable payload: {0}", error.what());
    }
    if (deeplink.isEmpty())
        return LogError("OnNotificationRecieved", "The invitation has no link.");

    audioService->PlaySFX(MVK_AudioConstants::MESSAGE_SFX);
    LocalizeTexts();
    view->OnNotificationRecieved();
}

// If the title found is LudoTitle and the link contains "Quick" and ends in "=50", the message is
// 50 as a currency amount, a space and the text of KDO_Mode_002. With any other title the mode is
// left out, even if the link contains such a word.
void OSG_NotificationPopupMediator::LocalizeTexts()
{
    const QString titleKey = KeyOf(deeplink, Titles);
    const QString modeKey = titleKey == LudoTitle ? KeyOf(deeplink, LudoModes) : QString();
    QString message = localizationService->LocalizeNumber(ToCurrency(ToDouble(deeplink.section(u'=', -1))));
    if (!modeKey.isEmpty())
        message += u' ' + localizationService->GetText(modeKey);
    view->LocalizeTexts(localizationService->GetText(titleKey), message);
}

void OSG_NotificationPopupMediator::OnDeeplinkButtonClickEvent()
{
    const QString& loadedGame = appModel->CurrentLoadedGame;
    // A loaded game that the link does not name is told to unload before the link goes out.
    if (!loadedGame.isEmpty() && !deeplink.contains(loadedGame, Qt::CaseInsensitive))
        appSignals->UnloadGame.Dispatch();
    appSignals->SetDeeplinking.Dispatch(deeplink);
}

} // namespace ostrel::shell

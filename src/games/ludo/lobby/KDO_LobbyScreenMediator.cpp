/*
 * Runs the Ludo lobby: it takes in the configuration, keeps the chosen mode in gameModel and shows
 * that mode's tables. SetConfig stores the configuration, InitializeData passes it to the view and
 * picks a mode, and SetToggle leads through SetData and SetTables back to the view. The order
 * matters, because the later steps read the configuration with value(), which throws while it is
 * empty. The play button, playing again and table links all end in JoinTable, which only
 * dispatches a signal.
 */
#include "games/ludo/lobby/KDO_LobbyScreenMediator.h"

#include "core/model/MVK_IAppModel.h"
#include "core/services/MVK_IAnalyticsService.h"
#include "core/services/MVK_IAudioService.h"
#include "core/signals/MVK_AppSignals.h"
#include "core/socket/MVK_SocketSignals.h"
#include "games/ludo/lobby/KDO_LobbyTableCellView.h"
#include "games/ludo/match/KDO_Constants.h"
#include "games/ludo/match/KDO_GameSignals.h"
#include "games/ludo/match/KDO_LobbyModes.h"
#include "games/ludo/match/model/KDO_GameplayAssets.h"
#include "games/ludo/match/model/KDO_IGameModel.h"
#include "games/ludo/match/model/KDO_IGameplayModel.h"

namespace ostrel::ludo {
namespace {

constexpr double RowHeight = 256;

// Ties the location of a deep link to the mode it opens and the event it logs.
struct ModeLink {
    const char* location;
    KDO_TableType mode;
    const char* analyticsEvent;
};

constexpr ModeLink ModeLinks[] = {
    {"Ludo_All", KDO_TableType::All, "click_ludo_all"},
    {"Ludo_Classic", KDO_TableType::Classic, "click_ludo_classic"},
    {"Ludo_Quick", KDO_TableType::Quick, "click_ludo_quick"},
    {"Ludo_Furious", KDO_TableType::Furious4, "click_ludo_furious"},
    {"Ludo_Tournament", KDO_TableType::Tournament, "click_ludo_tournament"},
};

} // namespace

void KDO_LobbyScreenMediator::OnRegister()
{
    Listen(view->SelectPawnButtonClick, [this] { OpenPopup(KDO_PopupNames::PAWN_SELECTION_POPUP); });
    Listen(view->ModeClickAction, &KDO_LobbyScreenMediator::SetToggle);
    Listen(view->PlayButtonClick, &KDO_LobbyScreenMediator::JoinTable);
    Listen(appSignals->GetDeeplinking, &KDO_LobbyScreenMediator::OnDeeplinking);
    Listen(socketSignals->KDO_ReconnectGame, &KDO_LobbyScreenMediator::OnReconnected);
    Listen(gameSignals->ReconnectTournament, &KDO_LobbyScreenMediator::OnReconnected);
    Listen(socketSignals->UsersCountReceived, &KDO_LobbyScreenMediator::OnUsersCountReceived);
    audioService->LoadGameAudio(KDO_GameplayAssets::AudioClips());
    MVK_LobbyMediator::OnRegister();
}

void KDO_LobbyScreenMediator::OnStart()
{
    SetGame(MVK_GameIDs::LUDO, true);
}

// An unreadable response leaves the stored configuration as it was. During maintenance the new one
// has already replaced it by the time the popup opens.
void KDO_LobbyScreenMediator::SetConfig(const MVK_BackendResponseVo& response)
{
    const auto document = response.GetData<KDO_ConfigResponseVo>();
    if (!document)
        return OpenUnreadableConfigConfirmationPopup(MVK_PopupNames::CONFIRMATION_POPUP);
    KDO_ConfigResponseVo& config = gameModel->Config.emplace(*document);
    if (config.underMaintenance && !appModel->BuildConfig.IsMaintenanceBypass())
        return OpenUnderMaintenanceConfirmationPopup(MVK_PopupNames::CONFIRMATION_POPUP);

    // Works on the model's own copy through the reference, so later readers of gameModel->Config
    // see the initialised data.
    config.Initialize();
    if (config.onlineUsersCount.isUserCountEnabled) {
        view->InitializeUserCount();
        // A count that arrived before the configuration was only stored, so it gets its first
        // chance to show here.
        ShowOnlineCount();
    }
    if (!config.features.isAmountSelectionEnabled)
        view->SetDelegate(this);
    RefreshProfile("KDO_Lobby");
}

void KDO_LobbyScreenMediator::InitializeData()
{
    const KDO_ConfigResponseVo& config = gameModel->Config.value();
    // The view needs its modes before the toggle is set, since SetToggleData returns at once while
    // it has none.
    view->OnSetData(config);
    SetToggle(ModeToShow(gameModel->TableType, config.features));
    // Playing again has replaced the lobby by now, and a banner would cover the search.
    if (IsAlive())
        appSignals->OpenBanner.Dispatch(config.assets.GetBannersByTags(*appModel, {"inapp"}));
}

// Until the lobby is initialised this only remembers the mode, which InitializeData later reads to
// choose what to show.
void KDO_LobbyScreenMediator::SetToggle(KDO_TableType mode)
{
    gameModel->TableType = mode;
    if (isInitialized)
        SetData();
}

void KDO_LobbyScreenMediator::SetData()
{
    // Must come before ReloadData, because the list asks this delegate for rows and they are read
    // from tablesResponseVo.
    SetTables();
    view->Loading()->setVisible(false);
    view->NoData()->setVisible(tablesResponseVo.tables.isEmpty());
    view->ReloadData(true);
    view->SetToggleData(gameModel->TableType, tablesResponseVo.tables);
    MVK_LobbyMediator::SetData();
}

void KDO_LobbyScreenMediator::SetTables()
{
    const KDO_ConfigResponseVo& config = gameModel->Config.value();
    // With no mode enabled the former rows stay untouched.
    if (EnabledModes(config.features).isEmpty())
        return;
    QList<KDO_TableTypeVo> tables = config.GetTablesByTableType(gameModel->TableType);
    if (!MVK_Constants::IS_PRO_VERSION)
        tables.removeIf([](const KDO_TableTypeVo& table) { return !table.IsFreeTable(); });
    tablesResponseVo.AddData(tables);
}

// Joins the last match's table again if the configuration still has one of the same mode. Only the
// mode is compared, so the remembered table is sent with the values it had then.
void KDO_LobbyScreenMediator::PlayAgain()
{
    MVK_LobbyMediator::PlayAgain();
    const std::optional<KDO_TableTypeVo>& last = gameplayModel->TableType;
    const auto isSameMode = [&](const KDO_TableTypeVo& table) { return table.tableType == last->tableType; };
    // The test of last has to stay in front: isSameMode dereferences it.
    if (last && std::ranges::any_of(gameModel->Config.value().ludoTables, isSameMode))
        JoinTable(*last);
}

void KDO_LobbyScreenMediator::JoinTable(const KDO_TableTypeVo& table)
{
    gameSignals->JoinTable.Dispatch(table);
}

// Tries the mode names first, ignoring case, and then the tables. For example, "ludo_quick" logs
// click_ludo_quick, switches to the quick mode and never reaches the table search.
void KDO_LobbyScreenMediator::OnDeeplinking(const QString& location)
{
    if (!appModel->CanDeeplink)
        return Log("OnDeeplinking", "Deeplinking ignored as lobby is not loaded. Location: {0}", location);

    for (const ModeLink& link : ModeLinks) {
        if (location.compare(link.location, Qt::CaseInsensitive) == 0) {
            analyticsService->LogEvent(link.analyticsEvent);
            return SetToggle(link.mode);
        }
    }
    // Searches only the tables loaded for the current mode.
    if (const auto table = FindLinkedTable(location, tablesResponseVo.tables))
        JoinTable(*table);
}

void KDO_LobbyScreenMediator::OnUsersCountReceived(const MVK_SocketVo& socketVo)
{
    // A message without a count keeps the last known number.
    if (const std::optional<int> count = OnlineCountOf(socketVo)) {
        gameModel->OnlineUsersCount = count;
        ShowOnlineCount();
    }
}

// Needs both the count and the configuration, which may arrive in either order, so both handlers
// call it. A count of 1200 with an offset of 500 shows 1700. Widening the count first keeps the
// sum from being limited to the range of int.
void KDO_LobbyScreenMediator::ShowOnlineCount()
{
    const std::optional<int>& count = gameModel->OnlineUsersCount;
    if (count && gameModel->Config)
        view->SetOnlineCount(qint64(*count) + gameModel->Config->onlineUsersCount.totalUserCountOffset);
}

double KDO_LobbyScreenMediator::GetCellViewSize(int /*dataIndex*/)
{
    return RowHeight;
}

// The index must be below GetNumberOfCells. Rows are recycled, so Initialize has to overwrite
// whatever the previous table left in them.
ListCell* KDO_LobbyScreenMediator::GetCellView(RecyclingList& list, int dataIndex)
{
    auto* row = list.GetCellView<KDO_LobbyTableCellView>();
    row->Initialize(tablesResponseVo.tables[dataIndex]);
    return row;
}

} // namespace ostrel::ludo

#pragma once

#include "core/backend/MVK_BackendResponseVo.h"
#include "core/build/MVK_Constants.h"
#include "core/lobby/MVK_LobbyMediator.h"
#include "core/lobby/MVK_LobbyView.h"
#include "core/model/MVK_IAppModel.h"
#include "core/signals/MVK_AppSignals.h"
#include "games/common/connection/GameConnection.h"
#include "games/common/tablelobby/TableLobbyRules.h"

#include <algorithm>

namespace ostrel::games {

/// The lobby of a game's table types. `TableLobby` below is what a game derives from; this holds what does not depend
/// on the game's records: its connection, the list's delegate, and the requests for counts.
class TableLobbyMediator : public MVK_LobbyMediator, public ListDelegate {
public:
    int GetNumberOfCells() override { return int(shown.size()); }
    double GetCellViewSize(int /*dataIndex*/) override { return CellHeight; }

protected:
    static constexpr double CellHeight = 256;

    /// The game's identifier, which names its connection, its entry in the configuration and its sounds' bundle.
    virtual QString GameId() const = 0;
    virtual QString BundleName() const = 0;
    /// Tags the profile's refresh, so that only its own answer leads on.
    virtual QString ProfileSource() const = 0;
    /// The game's skin of the confirmation dialog.
    virtual QString ConfirmationPopupName() const = 0;

    void OnRegister() override;
    void OnStart() override { SetGame(GameId(), true); }
    void SetLogoTexture(const QImage& texture) override { lobbyView->SetGameLogoBanner(texture); }
    void InitializeData() override { SetData(); }

    virtual void OnDeeplinking(const QString& location) = 0;
    virtual void OnUsersCountReceived(const MVK_SocketVo& socketVo) = 0;
    virtual void SetTableUserCount(const QString& tableTypeId, const QString& userCount) = 0;

    /// The loader goes and the empty look shows for no tables. Other tables than the list has start it again at the
    /// top; the same ones again, as after a reconnect, only refresh the rows in sight.
    void ShowList(const QStringList& tableIds);
    void SendGetUserCountRequest();

    ViewOf<MVK_LobbyView> lobbyView{this};
    GameConnection connection{this, [this] { return GameId(); }};
    /// The listed table types, as places in the configuration's list, so that a count written to one stays there.
    QList<qsizetype> shown;

private:
    void OnAllTablesUserCount(const MVK_SocketVo& socketVo);
    void OnTableUserCount(const MVK_SocketVo& socketVo);

    /// The table types that the list shows, once it does.
    std::optional<QStringList> listed;
};

/// The lobby of a game whose configuration `Config` lists `tables`, shown by cells of type `Cell`: a cell has
/// `Initialize(table)`, and a table `tableTypeId` and `userCount`, and `amount` and `IsFreeTable()` where the game
/// has free tables or joins by link. The game gives its names, where the configuration is kept, and the join.
template <class Config, class Cell>
class TableLobby : public TableLobbyMediator {
public:
    using Table = typename decltype(Config::tables)::value_type;

    ListCell* GetCellView(RecyclingList& list, int dataIndex) override
    {
        auto* cell = list.GetCellView<Cell>();
        cell->Initialize(Tables()[shown.at(dataIndex)]);
        return cell;
    }

protected:
    /// Where the game keeps its configuration.
    virtual std::optional<Config>& StoredConfig() = 0;
    virtual void JoinTable(const Table& table) = 0;
    /// What a link's amount is matched with; none for a table that no link joins.
    virtual QString LinkAmount(const Table& table) const
    {
        if constexpr (requires { table.amount; })
            return table.amount;
        else
            return {};
    }
    /// The table type that play again joins; none for a game that does not play again from its lobby.
    virtual std::optional<Table> LastTable() const { return std::nullopt; }
    /// Every configured table, or in the free edition only the first free one.
    virtual QList<qsizetype> ShownTables(const QList<Table>& tables) const
    {
        QList<qsizetype> places;
        for (qsizetype place = 0; place < tables.size(); ++place) {
            if constexpr (requires { tables[place].IsFreeTable(); }) {
                if (!MVK_Constants::IS_PRO_VERSION) {
                    if (tables[place].IsFreeTable())
                        return {place};
                    continue;
                }
            }
            places.append(place);
        }
        return places;
    }

    QList<Table>& Tables() { return StoredConfig()->tables; }

    void SetConfig(const MVK_BackendResponseVo& response) override
    {
        auto document = response.GetData<Config>();
        if (!document)
            return OpenUnreadableConfigConfirmationPopup(ConfirmationPopupName());
        document->Initialize();
        Config& config = StoredConfig().emplace(std::move(*document));
        if (config.underMaintenance && !appModel->BuildConfig.IsMaintenanceBypass())
            return OpenUnderMaintenanceConfirmationPopup(ConfirmationPopupName());
        if (config.onlineUsersCount.isUserCountEnabled) {
            lobbyView->InitializeUserCount();
            ShowOnlineCount();
        }
        RefreshProfile(ProfileSource());
    }

    void SetData() override
    {
        if (!StoredConfig())
            return;
        const Config& config = *StoredConfig();
        lobbyView->headerView->Initialize(config.GetLearningByTags({}), true);
        // Playing again leaves the lobby at once, and a banner would cover the table.
        if (!appModel->IsPlayingAgain)
            appSignals->OpenBanner.Dispatch(config.assets.GetBannersByTags(*appModel, {"inapp"}));
        shown = ShownTables(config.tables);
        QStringList tableIds;
        for (const qsizetype place : shown)
            tableIds.append(config.tables[place].tableTypeId);
        ShowList(tableIds);
        SendGetUserCountRequest();
        MVK_LobbyMediator::SetData();
    }

    void PlayAgain() override
    {
        MVK_LobbyMediator::PlayAgain();
        const std::optional<Table> last = LastTable();
        if (!last || !StoredConfig())
            return;
        const auto isLast = [&](const Table& table) { return table.tableTypeId == last->tableTypeId; };
        if (std::ranges::any_of(StoredConfig()->tables, isLast))
            JoinTable(*last);
    }

    void OnDeeplinking(const QString& location) override
    {
        if (!appModel->CanDeeplink || !StoredConfig())
            return Log("OnDeeplinking", "Deeplinking ignored as lobby is not loaded. Location: {0}", location);
        const std::optional<QString> amount = LinkedAmount(location);
        if (!amount || amount->isEmpty())
            return;
        for (const qsizetype place : shown) {
            if (LinkAmount(Tables()[place]) == *amount)
                return JoinTable(Tables()[place]);
        }
    }

    void OnUsersCountReceived(const MVK_SocketVo& socketVo) override
    {
        if (const std::optional<int> count = OnlineCountOf(socketVo)) {
            appModel->OnlineUsersCounts.insert(GameId(), *count);
            ShowOnlineCount();
        }
    }

    void ShowOnlineCount()
    {
        const auto count = appModel->OnlineUsersCounts.constFind(GameId());
        if (count != appModel->OnlineUsersCounts.cend() && StoredConfig()
            && StoredConfig()->onlineUsersCount.isUserCountEnabled)
            lobbyView->SetOnlineCount(qint64(*count) + StoredConfig()->onlineUsersCount.totalUserCountOffset);
    }

    /// Only the record changes: the cells show it at their next refresh.
    void SetTableUserCount(const QString& tableTypeId, const QString& userCount) override
    {
        if (!StoredConfig())
            return;
        for (const qsizetype place : shown) {
            Table& table = Tables()[place];
            if (table.tableTypeId != tableTypeId)
                continue;
            if constexpr (std::is_same_v<decltype(table.userCount), QString>)
                table.userCount = userCount;
            else
                table.userCount = WholeCount(userCount);
            return;
        }
    }
};

} // namespace ostrel::games

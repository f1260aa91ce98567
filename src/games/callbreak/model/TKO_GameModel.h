/*
 * Implements the game model as an injected service. It adds the private table record and the last
 * round seen to the public state of its base, and clears the table model along with its own state.
 */
#pragma once

#include "games/callbreak/model/TKO_IGameModel.h"
#include "platform/injection/Inject.h"

namespace ostrel {
class MVK_IAppModel;
class MVK_ILocalizationService;
} // namespace ostrel

namespace ostrel::callbreak {

class TKO_ITableModel;

class TKO_GameModel : public TKO_IGameModel, public Service {
public:
    // Runs here and not in a constructor, because `ResetTable` uses the injected app model and
    // table model.
    void PostConstruct() override { ResetTable(); }

    // Points into the stored record: `ResetTable` ends its validity, and `UpdateTable` overwrites
    // what it points to. Fetch it again rather than keep it.
    TKO_TableVo* CurrentTable() override { return currentTable ? &*currentTable : nullptr; }
    bool IsReconnection() const override;
    QString GameStatus() const override;
    bool IsMyTurn() const override;
    bool IsLandscapeOn() const override;
    bool IsCurrentTable(const QString& tableId, const QString& tag) const override;

    void AssignMyPlayerCards(const QStringList& cards) override;
    void OnJoinedTable(const TKO_TableVo& table, const QString& matchingTimeOut) override;
    void UpdateTable(const TKO_TableVo& table) override;
    void UpdateStatus(const QString& status) override;
    void ResetTable() override;
    std::optional<QString> GetTableDetails() const override;

private:
    Inject<MVK_IAppModel> appModel{this};
    Inject<MVK_ILocalizationService> localizationService{this};
    Inject<TKO_ITableModel> tableModel{this};
    // Empty before a join and after a reset; queries check this first.
    std::optional<TKO_TableVo> currentTable;
    /// The table and round of the last update, which `PlayedHimself` belongs to.
    std::pair<QString, int> roundSeen;
};

} // namespace ostrel::callbreak

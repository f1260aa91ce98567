/*
 * Declares the concrete game model, which adds to the plain state of its base the parts that need
 * services: signals, texts, the app's state and the seats.
 */
#pragma once

#include "games/rummy/model/MYO_IGameModel.h"
#include "platform/injection/Inject.h"

namespace ostrel {
class MVK_IAppModel;
class MVK_ILocalizationService;
} // namespace ostrel

namespace ostrel::rummy {

class MYO_GameSignals;
class MYO_ITableModel;

class MYO_GameModel : public MYO_IGameModel, public Service {
public:
    // Already dispatches a signal and resets the seats through the injected members below, so they
    // must be available by the time it runs.
    void PostConstruct() override;

    void UpdateTurnStatus(MYO_TurnStatus status) override;
    void ResetTable() override;
    void NewGame() override;
    QString GetGameVariationName() const override;
    void AddSelectedCard(const MYO_Card& card) override;
    bool RemoveSelectedCard(const MYO_Card& card) override;
    QString GetTableDetails() const override;

private:
    Inject<MVK_IAppModel> appModel{this};
    Inject<MYO_GameSignals> gameSignals{this};
    Inject<MVK_ILocalizationService> localizationService{this};
    Inject<MYO_ITableModel> tableModel{this};
};

} // namespace ostrel::rummy

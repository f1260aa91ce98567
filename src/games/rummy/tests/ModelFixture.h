#pragma once

#include "core/model/MVK_AppModel.h"
#include "games/rummy/model/MYO_GameModel.h"
#include "games/rummy/model/MYO_GameSignals.h"
#include "games/rummy/seats/MYO_TableModel.h"
#include "platform/injection/Injector.h"
#include "platform/routines/Clock.h"
#include "support/SilentServices.h"

#include <gmock/gmock.h>

namespace ostrel::rummy::test {

/// A group on the wire with these cards.
inline CardsGroupVo Wire(const QStringList& cards)
{
    CardsGroupVo group;
    group.cards = cards;
    return group;
}

/// The game model with what it is injected, made when first asked for.
class ModelFixture : public testing::Test {
protected:
    ModelFixture()
    {
        texts.texts.insert("Symbol_011", ":");
        injector->Share<MVK_IAppModel>(app);
        injector->Share<MVK_ILocalizationService>(texts);
        injector->Share<MYO_GameSignals>(signals);
        injector->BindSingleton<MYO_IGameModel, MYO_GameModel>();
        injector->BindSingleton<MYO_ITableModel, MYO_TableModel>();
    }
    // The models hold the injector that holds them.
    ~ModelFixture() override { injector->Clear(); }

    MYO_IGameModel& Model() { return injector->Get<MYO_IGameModel>(); }

    Clock clock{Clock::Mode::Manual};
    std::shared_ptr<Injector> injector = std::make_shared<Injector>();
    MVK_AppModel app;
    ostrel::test::SilentTexts texts;
    MYO_GameSignals signals;
};

} // namespace ostrel::rummy::test

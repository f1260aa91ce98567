/*
 * Puts the fakes and signal objects that the game's views are injected with on a stage's injector,
 * and keeps the fakes at hand so that a test can steer them and read what they recorded. A fixture
 * holds it as a member built from its stage, which places it after the view fixture's bindings and
 * before the fixture's own constructor body, where views are made.
 */
#pragma once

#include "core/requests/MVK_PanelSignals.h"
#include "core/signals/MVK_AppSignals.h"
#include "core/socket/MVK_SocketSignals.h"
#include "games/common/tables/tests/SeatedFakes.h"
#include "games/snakesandladders/chat/SNL_ChatViews.h"
#include "games/snakesandladders/model/SNL_GameSignals.h"
#include "games/snakesandladders/model/SNL_IGameModel.h"
#include "platform/injection/Injector.h"
#include "platform/scene/Stage.h"

namespace ostrel::snakesandladders {

using games::FakeAppModel;
using games::FakeAudio;
using games::FakeConnection;
using games::FakeSocketService;
using games::FakeTexts;

/// What the game's views use, on the stage's injector, before any of them is made.
struct SnlServices {
    explicit SnlServices(Stage& stage)
    {
        Injector& injector = *stage.GetInjector();
        injector.Share<MVK_ISocketService>(sockets);
        injector.Share<MVK_ILocalizationService>(texts);
        injector.Share<MVK_IAudioService>(audio);
        injector.Share<MVK_IAppModel>(app);
        injector.BindSingleton<SNL_ChatTable>().CrossContext();
        injector.BindSingleton<MVK_SocketSignals>().CrossContext();
        injector.BindSingleton<MVK_PanelSignals>().CrossContext();
        injector.BindSingleton<MVK_AppSignals>().CrossContext();
        sockets->connection.id = "SnakesAndLadders";
        // Bound with the view fixture, before the first view.
        gameSignals = &injector.Get<SNL_GameSignals>();
        model = &injector.Get<SNL_IGameModel>();
        // A table for four at a stake of 10, so that a view made without further setup has one to
        // show.
        model->SelectedTable = {"snl-4-10", "10", 4, {"18", "27", "36"}, 0};
    }

    // These initialisers run before the constructor's body, so the fakes exist by the time they
    // are shared; the injector and the tests then work on the same objects.
    std::shared_ptr<FakeSocketService> sockets = std::make_shared<FakeSocketService>();
    std::shared_ptr<FakeTexts> texts = std::make_shared<FakeTexts>();
    std::shared_ptr<FakeAudio> audio = std::make_shared<FakeAudio>();
    std::shared_ptr<FakeAppModel> app = std::make_shared<FakeAppModel>();
    // Set from what the injector hands out; this struct does not own them.
    SNL_IGameModel* model = nullptr;
    SNL_GameSignals* gameSignals = nullptr;
};

} // namespace ostrel::snakesandladders

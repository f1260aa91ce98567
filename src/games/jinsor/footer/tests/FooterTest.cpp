/*
 * Runs the bet panel from its bundle in a window, with fake services around it, and checks what a
 * player would see and what goes out on the socket. The fixture fills the wallet and the
 * configuration and shares the services, then shows the scene; the test types a stake, bets it
 * with one press and adds chips to it.
 */
#include "core/auth/MVK_IAuthService.h"
#include "core/extensions/MVK_CurrencyExtensions.h"
#include "core/requests/MVK_PanelSignals.h"
#include "core/scheduling/MVK_ICoroutineService.h"
#include "core/signals/MVK_AppSignals.h"
#include "core/socket/MVK_SocketSignals.h"
#include "games/jinsor/footer/JNS_FooterView.h"
#include "games/jinsor/model/JNS_GameSignals.h"
#include "games/jinsor/model/JNS_IGameModel.h"
#include "games/jinsor/protocol/JNS_ConfigResponseVo.h"
#include "platform/bundles/ContentBundle.h"
#include "platform/injection/Injector.h"
#include "platform/storage/Files.h"

#include "support/Paths.h"
#include "support/Printers.h"
#include "support/SilentServices.h"
#include "support/ViewFixture.h"

namespace ostrel::jinsor {
namespace {

// Lets OnBetClick get past its token check, so that the bet reaches the fake socket.
class ValidToken : public MVK_IAuthService {
public:
    void SetAuthToken(const QString&) override { }
    QString GetAuthToken() override { return "token"; }
    void ClearAuthToken() override { }
    bool IsTokenValid() override { return true; }
};

/// The bet panel on its own, with the graph and the countdown that it reads.
class JinsorFooter : public test::ViewFixture {
protected:
    JinsorFooter()
        : ViewFixture("import QtQuick; import Ostrel.Ui; import Ostrel.Jinsor")
    {
        const QString path = test::BuildPath("bundles/jinsor.rcc");
        bundle = ContentBundle::Load(ReadFile(path).value(), ReadFile(path + ".sha256").value().split(' ').first());
        Injector& injector = *stage.GetInjector();
        sockets->connection.id = "Jinsor";
        appModel->Profile.userId = "me";
        // Enough for the stake of 120 that is bet below; a wallet that cannot cover it would open
        // the low balance popup instead.
        appModel->Profile.wallet.main = "500";
        model->Config.emplace();
        // Chip(0) adds 10 and Chip(1) adds 50. OnStart reads the list once, so it has to be set
        // before Show.
        model->Config->betAmounts = "10,50";
        injector.Share<MVK_ISocketService>(sockets);
        injector.Share<MVK_IAudioService>(audio);
        injector.Share<MVK_ILocalizationService>(std::make_shared<test::SilentTexts>());
        injector.Share<MVK_IAppModel>(appModel);
        injector.Share<MVK_IAuthService>(std::make_shared<ValidToken>());
        injector.Share<MVK_ICoroutineService>(std::make_shared<MVK_ICoroutineService>());
        injector.Share<JNS_IGameModel>(model);
        injector.Share<JNS_GameSignals>(std::make_shared<JNS_GameSignals>());
        injector.BindSingleton<MVK_SocketSignals>().CrossContext();
        injector.BindSingleton<MVK_PanelSignals>().CrossContext();
        injector.BindSingleton<MVK_AppSignals>().CrossContext();
        Show("Item { anchors.fill: parent; JNS_Graph { id: graph; objectName: 'graph'; width: 1000; height: 600 } "
             "JNS_Timer { id: timer; width: 1000; height: 300 } "
             "JNS_Footer { objectName: 'footer'; y: 700; width: 1000; height: 420; graphView: graph; timerView: timer "
             "} }");
        // Gives the panel's start time to run, as the chips are made there.
        Wait(0.02);
        footer = Find<JNS_FooterView>("footer");
    }

    // The chips lie in the container in the configuration's order, which is the order OnStart
    // makes them in.
    QQuickItem* Chip(int index) const { return footer->chipContainer->childItems().at(index); }

    std::shared_ptr<ContentBundle> bundle;
    std::shared_ptr<test::FakeSocketService> sockets = std::make_shared<test::FakeSocketService>();
    std::shared_ptr<test::SilentAudio> audio = std::make_shared<test::SilentAudio>();
    std::shared_ptr<test::SilentAppModel> appModel = std::make_shared<test::SilentAppModel>();
    std::shared_ptr<JNS_IGameModel> model = std::make_shared<JNS_GameModel>();
    JNS_FooterView* footer = nullptr;
};

TEST_F(JinsorFooter, BetsATypedStakeByOnePressAndChipsAddSilently)
{
    // No stake: the button's word and a blank, and nothing after it.
    EXPECT_EQ(footer->betText->Text(), "JNS_Gameplay_006 ");
    EXPECT_FALSE(footer->betButton->IsInteractable());

    // The button follows the stake when editing ends, which the press on it does first.
    Click(footer->amountInput);
    // End and Backspace take away the 0 that an empty stake shows, and then 120 is typed.
    for (const Qt::Key key : {Qt::Key_End, Qt::Key_Backspace, Qt::Key_1, Qt::Key_2, Qt::Key_0})
        QTest::keyClick(&stage.Window(), key);
    Wait(0.02);
    EXPECT_EQ(footer->betText->Text(), "JNS_Gameplay_006 ");
    // One press does both: the field loses the focus, which sets the stake to 120, and then the
    // button, open by now, sends it.
    Click(footer->betButton);
    ASSERT_EQ(sockets->connection.sent.size(), 1);
    EXPECT_EQ(sockets->connection.sent[0].first, "bet");
    EXPECT_THAT(sockets->connection.sent[0].second.toStdString(), testing::HasSubstr("\"amount\":120"));
    EXPECT_FALSE(footer->betGroup->isVisible());

    // Opens the group that the bet has hidden. Opening does not clear the stake, so two chips of
    // 50 make 120 into 220.
    footer->SetFooter(false);
    Click(Chip(1));
    Click(Chip(1));
    EXPECT_EQ(footer->amountInput->Text(), "220");
    EXPECT_EQ(footer->betText->Text(), "JNS_Gameplay_006 " + ToCurrency(QString("220")));
    EXPECT_THAT(audio->played, testing::ElementsAre("ButtonClick")) << "the bet's click, and none from the chips";
}

} // namespace
} // namespace ostrel::jinsor

/*
 * Builds a small QML scene around one widget, drives it by direct calls, signals or a manual
 * clock, and checks what the scene then shows. Show turns a line of QML into a template on the
 * fixture's stage and finds the widget in it. Time moves only when a test advances or steps the
 * clock, so angles can be compared exactly. The address test uses no stage and reads the network
 * interfaces of the machine it runs on.
 */
#include "core/widgets/MVK_ButtonLoader.h"
#include "core/widgets/MVK_IPManager.h"
#include "core/widgets/MVK_Rotator.h"
#include "core/widgets/MVK_SafeArea.h"
#include "platform/device/Device.h"
#include "platform/injection/Injector.h"
#include "platform/routines/Clock.h"
#include "platform/scene/Stage.h"
#include "platform/scene/Templates.h"
#include "platform/scene/Transform.h"
#include "support/FakeDevice.h"

#include <QHostAddress>
#include <gmock/gmock.h>

namespace ostrel::test {
namespace {

class WidgetsTest : public testing::Test {
protected:
    template <class T>
    T* Show(const QByteArray& items)
    {
        // The items go inside a root that fills the canvas, so a widget measures itself against
        // the whole screen.
        stage.GetTemplates().Add("Widgets",
                                 "import QtQuick; import Ostrel.Ui; import Ostrel.Core\nItem { anchors.fill: parent; "
                                     + items + "}");
        // The scene keeps ownership; the pointer is null when the items hold no T.
        return stage.Instantiate("Widgets", stage.Canvas())->findChild<T*>();
    }

    // Declared ahead of the stage, so it is built before it and destroyed after it.
    Clock clock{Clock::Mode::Manual};
    Stage stage;
};

TEST_F(WidgetsTest, ALoaderMakesItsButtonBusyAndTakesThePlaceOfItsText)
{
    auto* loader = Show<MVK_ButtonLoader>(
        "Button { id: send } Label { id: amount } MVK_ButtonLoader { button: send; buttonTextObject: amount }");
    EXPECT_FALSE(loader->isVisible());
    for (const bool isActive : {true, false}) {
        loader->SetActive(isActive);
        EXPECT_EQ(loader->isVisible(), isActive);
        EXPECT_EQ(loader->button->IsBusy(), isActive);
        EXPECT_EQ(loader->buttonTextObject->isVisible(), !isActive);
    }
}

TEST_F(WidgetsTest, ARotatorTurnsItsParentAndSnapsBackWhenSwitchedOffOrHidden)
{
    // The vector is in degrees a second: -180 for 0.5 s gives the -90 expected below.
    auto* rotator = Show<MVK_Rotator>("Item { MVK_Rotator { rotationVector: Qt.vector3d(0, 0, -180) } }");
    QQuickItem* icon = rotator->parentItem();
    // Each pass switches the rotator on again at its end, so the second one also starts from an
    // angle of 0.
    for (const auto setOn : {&QQuickItem::setEnabled, &QQuickItem::setVisible}) {
        clock.Advance(0.5);
        EXPECT_NEAR(Transform::Rotation(icon), -90, 1e-6);
        (rotator->*setOn)(false);
        clock.Advance(0.5);
        EXPECT_EQ(Transform::Rotation(icon), 0);
        (rotator->*setOn)(true);
    }
}

TEST_F(WidgetsTest, TheSafeAreaFollowsATurnOfTheScreen)
{
    auto* area = Show<MVK_SafeArea>("MVK_SafeArea { }");
    EXPECT_EQ(area->size(), QSizeF(1080, 1920));
    stage.SetLandscape(true);
    // The widget refits itself in its frame update, so the turn shows only after a step.
    clock.Step();
    EXPECT_EQ(Transform::WorldBounds(area), QRectF(0, 0, 1920, 1080));
}

TEST_F(WidgetsTest, OnlyLinksOfKnownSchemesAreOpened)
{
    const QTemporaryDir folder;
    const auto machine = std::make_shared<FakeDevice>();
    // Shared before the scene is made, so that the opener finds this device and the fake backend
    // records what it opens.
    stage.GetInjector()->Share(
        std::make_shared<Device>(Device::Options{.dataFolder = folder.path(), .backend = machine}));
    auto* label = Show<Label>("Label { MVK_TextLinkOpener { } }");
    label->LinkClicked.Dispatch("file:///etc/passwd");
    label->LinkClicked.Dispatch("https://example.com/terms");
    // Only the second link arrives; the file link is refused on the way to the backend.
    EXPECT_EQ(machine->OpenedLinks, QStringList{"https://example.com/terms"});
}

TEST(MVK_IPManager, ListsOneFamilyAndPicksTheLastAddress)
{
    using enum MVK_IPManager::ADDRESSFAM;
    const QStringList addresses = MVK_IPManager::GetAllIPs(IPv4, false).value();
    ASSERT_THAT(addresses, testing::Contains("127.0.0.1"));
    for (const QString& address : addresses)
        EXPECT_EQ(QHostAddress(address).protocol(), QAbstractSocket::IPv4Protocol);
    EXPECT_EQ(MVK_IPManager::GetIP(IPv4), addresses.last());
    // With details, an entry also names the interface and its type, so this line expects a
    // loopback interface called lo.
    EXPECT_THAT(MVK_IPManager::GetAllIPs(IPv4, true).value(), testing::Contains("127.0.0.1      lo  Loopback"));
}

} // namespace
} // namespace ostrel::test

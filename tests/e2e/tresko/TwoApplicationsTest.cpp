#include "driver/Finder.h"
#include "e2e/tresko/TreskoPlayer.h"
#include "games/tresko/table/TRO_GameplayScreenView.h"

#include <QQuickWindow>

namespace ostrel::test {
namespace {

using namespace tresko;
using namespace TRO_PanelConstants;

const QString GuestNumber = "9123456789";
const QString HostName = "User543210";
const QString GuestName = "User456789";
constexpr int MostActions = 80;

/// Two running applications, each with its own data folder and player, sit at one table with two bots and play a
/// game of one round. The guest is a copy of this test in another process, which plays the roles below.
class TreskoTwoApplications : public TreskoPlayer {
protected:
    void SetUp() override
    {
        const Partner::Roles guest{
            {"join", Partner::Doing([this] {
                 sandbox.SetWallet({{"main", 500}, {"win", 0}});
                 JoinTable("multiplayer-1");
             })},
            {"isAsked", [this](const Json&) { return Json(IsAsked()); }},
            {"act", Partner::Doing([this] { ActOnWhatIsShown(); })},
            {"tapTheChaal", Partner::Doing([this] { TapTheChaal(); })},
            {"shows", [this](const Json& text) { return Json(Shows(text.AsText())); }},
            {"isOver", [this](const Json&) { return Json(IsOver()); }},
        };
        if (ServeAsPartner(guest))
            GTEST_SKIP() << "played the guest";
    }

    bool IsAsked()
    {
        return !OfferedBets().isEmpty() || Panels().contains(TRO_PopupNames::BUY_IN_POPUP)
            || Screen().Bar()->CurrentButtons().contains(TRO_BarButton::Accept);
    }
    bool IsOver() { return Shows(Translated("TRO_Gameplay_034")); }

    /// Whenever a player is asked, its screen has caught up with the other's last bet.
    void ActOnWhatIsShown()
    {
        if (!OfferedBets().isEmpty())
            ExpectTableAsSandbox();
        Act();
    }

    /// Where the chaal stands on the own turn, pressed while it is not the own turn.
    void TapTheChaal()
    {
        QQuickItem* chaal = Screen().Bar()->ButtonFor(TRO_BarButton::Chaal);
        const QPointF point(chaal->window()->width() / 2.0, chaal->window()->height() - 40);
        for (const auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
            QMouseEvent event(type, point, chaal->window()->mapToGlobal(point), Qt::LeftButton, held, {});
            QCoreApplication::sendEvent(chaal->window(), &event);
        }
        Step();
    }

    int Bets()
    {
        int bets = 0;
        for (const QString bet : {"pack", "chaal", "raise", "allin", "sideshow", "showdown"})
            bets += sandbox.Count("Tresko " + bet);
        return bets;
    }
};

TEST_F(TreskoTwoApplications, PlayAGameAtOneTableWithTwoBots)
{
#if defined(__SANITIZE_ADDRESS__)
    // Two sanitized applications and two bots take about nine of the suite's ten minutes for one game; the other
    // builds play it.
    GTEST_SKIP() << "too slow for the time limit when sanitized";
#endif
    Partner& guest = StartPartner(GuestNumber);
    sandbox.SetWallet({{"main", 500}, {"win", 0}});
    // Bots come only once both have been searching for a while.
    SetUpTables({{"seat", 1}, {"players", 4}, {"rounds", 1}, {"pace", 0.3}, {"botsAfter", 20}});
    guest.Run("join");
    JoinTable("multiplayer-1");
    WaitUntil([&] { return Shows(GuestName) && guest.Run("shows", HostName).AsBool(); }, 60);

    bool hasTapped = false;
    for (int actions = 0; actions < MostActions; ++actions) {
        WaitUntil([&] { return IsOver() || IsAsked() || guest.Run("isAsked").AsBool(); }, 120);
        if (IsOver())
            break;
        if (!OfferedBets().isEmpty() && !std::exchange(hasTapped, true)) {
            const int bets = Bets();
            guest.Run("tapTheChaal");
            EXPECT_EQ(Bets(), bets) << "the guest's tap out of turn";
        }
        if (IsAsked())
            ActOnWhatIsShown();
        else
            guest.Run("act");
    }
    EXPECT_TRUE(IsOver());
    WaitUntil([&] { return guest.Run("isOver").AsBool(); });
    EXPECT_TRUE(hasTapped);
    guest.End();
}

} // namespace
} // namespace ostrel::test

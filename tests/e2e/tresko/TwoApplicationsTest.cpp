#include "driver/TwoApplications.h"
#include "driver/Finder.h"
#include "e2e/tresko/TreskoPlayer.h"
#include "games/tresko/table/TRO_GameplayScreenView.h"

#include <QQuickWindow>

namespace ostrel::test {
namespace {

using namespace tresko;
using namespace TRO_PanelConstants;

constexpr int MostActions = 80;

/// Two running applications sit at one table with two bots and play a game of one round.
class TreskoTwoApplications : public TwoApplications<TreskoPlayer> {
protected:
    Partner::Roles GuestRoles() override
    {
        return {
            {"join", Partner::Doing([this] {
                 sandbox.SetWallet({{"main", 500}, {"win", 0}});
                 JoinTable("multiplayer-1");
             })},
            {"isAsked", [this](const Json&) { return Json(IsAsked()); }},
            {"act", Partner::Doing([this] { ActOnWhatIsShown(); })},
            {"tapTheChaal", Partner::Doing([this] { TapTheChaal(); })},
            {"isOver", [this](const Json&) { return Json(IsOver()); }},
        };
    }

    bool IsAsked()
    {
        return !OfferedBets().isEmpty() || Panels().contains(TRO_PopupNames::BuyInPopup)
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
        const QQuickWindow* window = Screen().Bar()->ButtonFor(TRO_BarButton::Chaal)->window();
        TapAt(QPointF(window->width() / 2.0, window->height() - 40));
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
    Partner& guest = StartGuest();
    sandbox.SetWallet({{"main", 500}, {"win", 0}});
    // Bots come only once both have been searching for a while.
    SetUpTables({{"seat", 1}, {"players", 4}, {"rounds", 1}, {"pace", 0.3}, {"botsAfter", 20}});
    guest.Run("join");
    JoinTable("multiplayer-1");
    WaitUntilBothSeated(guest, 60);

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

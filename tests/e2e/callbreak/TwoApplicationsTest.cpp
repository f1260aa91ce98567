#include "driver/TwoApplications.h"
#include "driver/Finder.h"
#include "e2e/callbreak/CallbreakPlayer.h"
#include "games/callbreak/cards/TKO_CardView.h"
#include "games/callbreak/model/TKO_IGameModel.h"

namespace ostrel::test {
namespace {

using namespace callbreak;
using namespace TKO_PanelConstants;

/// Well over the bids and throws of one round of two players.
constexpr int MostActions = 60;

/// Two running applications sit at one table with two bots and play a round.
class CallbreakTwoApplications : public TwoApplications<CallbreakPlayer> {
protected:
    QString ResultPopup() const override { return TKO_PopupNames::RESULT_POPUP_PORTRAIT; }
    Partner::Roles GuestRoles() override
    {
        return {
            {"join", Partner::Doing([this] {
                 PressTable("callbreak-10");
                 WaitForPanel(TKO_ScreenNames::GAMEPLAY_SCREEN_POTRAIT);
             })},
            {"isAsked", [this](const Json&) { return Json(IsBidAsked() || !PlayableCards().isEmpty()); }},
            {"act", Partner::Doing([this] { ActOnWhatIsShown(); })},
            {"tapAnUnlitCard", Partner::Doing([this] { TapAnUnlitCard(); })},
        };
    }

    /// Whenever a player is asked, its screen has caught up with the other's last throw.
    void ActOnWhatIsShown()
    {
        EXPECT_EQ(HandInGame(), HandOfSandbox());
        EXPECT_EQ(ShownTrick(), Table()["trick"]);
        Act();
    }

    /// The cards on the trick as the screen shows them, in the order of the sandbox's.
    Json ShownTrick()
    {
        Json trick = Json::Array();
        const Json table = Table();
        for (const Json& played : table["trick"].Items()) {
            const TKO_CardView* card = nullptr;
            for (QQuickItem* item : Flatten(&Find(Name("TKO_GamePlayScreenView")))) {
                auto* shown = qobject_cast<TKO_CardView*>(item);
                if (shown && shown->isVisible() && shown->PlayerId == played["seat"].AsText()
                    && shown->CardText() == played["card"].AsText())
                    card = shown;
            }
            trick.Append(card ? Json{{"seat", card->PlayerId}, {"card", card->CardText()}} : Json());
        }
        return trick;
    }

    /// Presses a card of the own hand that is not lit, out of turn.
    void TapAnUnlitCard()
    {
        const QString mine = Get<TKO_IGameModel>().MyPlayerID;
        for (QQuickItem* item : Flatten(&Find(Name("TKO_GamePlayScreenView")))) {
            auto* card = qobject_cast<TKO_CardView*>(item);
            if (card && card->PlayerId == mine && card->Vo && !card->IsHighlighted() && card->isVisible()) {
                TapAt(*card);
                Step();
                return;
            }
        }
        ADD_FAILURE() << "The hand shows no card";
    }

    int RequestsAtTheTable() { return sandbox.Count("Callbreak handBid") + sandbox.Count("Callbreak throwCard"); }

    /// Each plays when its own screen asks it to, until the round is over. Once, the one whose turn it is not taps a
    /// card.
    void PlayEachOther(Partner& guest)
    {
        bool hasTapped = false;
        for (int actions = 0; actions < MostActions; ++actions) {
            const auto isAsked = [this] { return IsBidAsked() || !PlayableCards().isEmpty(); };
            const auto isOver = [this] { return Panels().contains(TKO_PopupNames::RESULT_POPUP_PORTRAIT); };
            WaitUntil([&] { return isOver() || isAsked() || guest.Run("isAsked").AsBool(); }, 120);
            if (isOver())
                return;
            if (isAsked() && !IsBidAsked() && !std::exchange(hasTapped, true)) {
                const int requests = RequestsAtTheTable();
                guest.Run("tapAnUnlitCard");
                EXPECT_EQ(RequestsAtTheTable(), requests) << "the guest's tap out of turn";
            }
            if (isAsked())
                ActOnWhatIsShown();
            else
                guest.Run("act");
        }
        FAIL() << "The round does not come to an end";
    }
};

TEST_F(CallbreakTwoApplications, PlayARoundAtOneTableWithTwoBots)
{
    Partner& guest = StartGuest();
    SetUpTables({{"seat", "PL1"},
                 {"dealer", "PL4"},
                 {"rounds", 1},
                 {"pace", 0.3},
                 {"botsAfter", 2},
                 {"timings", Json{{"roundStart", 2}, {"deal", 2}, {"turn", 8}, {"collect", 1}}}});
    guest.Run("openLobby");
    OpenLobby();
    PressTable("callbreak-10");
    WaitForPanel(TKO_ScreenNames::GAMEPLAY_SCREEN_POTRAIT);
    guest.Run("join");
    WaitUntilBothSeated(guest);
    EXPECT_EQ(Table()["names"]["PL2"].AsText(), GuestName);

    PlayEachOther(guest);
    EXPECT_EQ(Table()["status"].AsText(), "gameEnd");
    EXPECT_EQ(sandbox.Count("Callbreak handBid"), 2);
    EXPECT_EQ(sandbox.Count("Callbreak throwCard"), 26);
    ExpectTheSameResult(guest);
    guest.End();
}

} // namespace
} // namespace ostrel::test

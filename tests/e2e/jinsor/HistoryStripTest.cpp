#include "e2e/jinsor/JinsorPlayer.h"
#include "games/jinsor/protocol/JNS_SocketConstants.h"

#include "games/jinsor/history/JNS_RoundHistoryView.h"
#include "platform/scene/Transform.h"
#include "platform/text/Format.h"

namespace ostrel::test {
namespace {

using namespace jinsor;
using JinsorHistory = JinsorPlayer;

TEST_F(JinsorHistory, ShowsTheLast25CrashesAndARoundsSeeds)
{
    OpenGame();
    auto& strip = Find<JNS_RoundHistoryView>("roundHistoryView");
    WaitUntil([&] { return strip.CellViews()[24]->isVisible(); });
    EXPECT_EQ(strip.HistoryHeight(), 520);
    const QList<Json> rounds = sandbox.Sent("GET /jinsor/history/round").last().body["history"].Items();
    // The running round has no crash yet, so it is left out.
    const Json& round = rounds[1];
    EXPECT_EQ(strip.CellViews()[0]->crashValueText->Text(),
              ToText(round["crashValue"].AsText().toDouble(), "N2") + "x");

    Press("moreButton");
    Step(0.5);
    Screenshot("JNS_RoundHistory-expanded");
    EXPECT_EQ(Transform::LocalPosition(strip.backgroundRect).y(), -120);
    EXPECT_EQ(strip.backgroundRect->size(), QSizeF(1030, 520));
    Press("lessButton");
    Step(0.5);
    EXPECT_TRUE(IsShown("moreButton"));
    EXPECT_EQ(Transform::LocalPosition(strip.backgroundRect).y(), 0);
    EXPECT_EQ(strip.backgroundRect->size(), QSizeF(800, 100));

    Press(strip.CellViews()[0]->infoButton);
    WaitForPanel(JNS_PanelConstants::JNS_PopupNames::ROUND_HISTORY_INFO_POPUP);
    EXPECT_TRUE(Shows(round["serverSeed"].AsText()));
    EXPECT_TRUE(Shows(Translated("JNS_Gameplay_019") + round["roundNo"].AsText()));
    EXPECT_TRUE(Shows(round["players"].Items()[0]["playerSeed"].AsText()));
    Screenshot(JNS_PanelConstants::JNS_PopupNames::ROUND_HISTORY_INFO_POPUP);
    Press("closeButton");
    WaitUntilGone(JNS_PanelConstants::JNS_PopupNames::ROUND_HISTORY_INFO_POPUP);
}

} // namespace
} // namespace ostrel::test

/*
 * Checks what one cell of the lobby's table list shows for a paid and for a free table, and how it
 * changes when the count of online users is switched off. The cells are made without the lobby
 * around them: the fixture fills the model's configuration, and Cell makes a cell in a column and
 * initializes it with a table record.
 */
#include "core/extensions/MVK_CurrencyExtensions.h"
#include "games/snakesandladders/lobby/SNL_TableCellView.h"
#include "games/snakesandladders/tests/FakeServices.h"
#include "games/snakesandladders/tests/SnlViewFixture.h"
#include "platform/scene/Transform.h"

#include "support/Printers.h"

namespace ostrel::snakesandladders {
namespace {

class SnlLobbyCell : public SnlViewFixture {
protected:
    SnlLobbyCell()
        : SnlViewFixture("Column { objectName: 'list'; anchors.centerIn: parent }")
    {
        // Config is an optional, so emplace has to create it before a field can be set; this comes
        // before the first cell.
        services.model->Config.emplace().onlineUsersCount.isUserCountEnabled = true;
    }

    SNL_TableCellView* Cell(const SNL_TableTypeVo& table)
    {
        auto* cell = stage.Instantiate<SNL_TableCellView>(QString("SNL_TableCell"), Find<QQuickItem>("list"));
        cell->IsInjectionsSatisifed = true;
        cell->Initialize(table);
        return cell;
    }

    SnlServices services{stage};
};

TEST_F(SnlLobbyCell, ShowsThePrizeRangeThePlayersAndWhoIsOnline)
{
    SNL_TableCellView* four = Cell({"snl-4-10", "10", 4, {"18", "27", "36"}, 12});
    // The range runs from the first to the last of the winnings, 18 to 36; the 27 between them is
    // not shown.
    EXPECT_EQ(four->fromWinAmountText->Text(), ToCurrency(18.f));
    EXPECT_TRUE(four->toWinAmountText->isVisible());
    EXPECT_EQ(four->toWinAmountText->Text(), ToCurrency(36.f));
    EXPECT_EQ(four->numberOfPlayersText->Text(), "2 - 4");
    EXPECT_EQ(four->joinAmountText->Text(), "[Lobby_005]  " + ToCurrency(10.f));
    EXPECT_EQ(four->numberOfOnlinePlayersText->Text(), "<color=green></color> <color=#85E4FF>12 [Home_011]</color>");

    SNL_TableCellView* free = Cell({"snl-4-0", "0", 4, {"2"}, 0});
    EXPECT_FALSE(free->toWinAmountText->isVisible()) << "a free table has one prize";
    // A stake of "0" changes the text key and leaves the amount out.
    EXPECT_EQ(free->joinAmountText->Text(), "[Lobby_004]");
    // The colour follows the number online: green for the 12 above, grey for 0.
    EXPECT_TRUE(free->numberOfOnlinePlayersText->Text().contains("grey"));

    int taps = 0;
    Listen(four->TableClickEvent, [&] { ++taps; });
    Wait(0.05);
    Picture("SNL_TableCell");
    // The cells do not follow the configuration by themselves here: RefreshCellView applies the
    // change to this one, while the free cell keeps its line and serves as the comparison below.
    services.model->Config->onlineUsersCount.isUserCountEnabled = false;
    four->RefreshCellView();
    EXPECT_FALSE(four->numberOfOnlinePlayersText->isVisible());
    const double x = Transform::AnchoredPosition(free->joinButtonRect).x();
    EXPECT_EQ(Transform::AnchoredPosition(four->joinButtonRect), QPointF(x, 0)) << "its x kept, the join button at y 0";
    EXPECT_NE(Transform::AnchoredPosition(free->joinButtonRect).y(), 0) << "with the line shown it stays where it is";
}

} // namespace
} // namespace ostrel::snakesandladders

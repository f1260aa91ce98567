#include "games/snakesandladders/history/SNL_GameHistoryCellView.h"

#include "core/services/MVK_ILocalizationService.h"
#include "platform/text/Format.h"
#include "platform/text/Markup.h"

namespace ostrel::snakesandladders {

void SNL_GameHistoryCellView::SetTableText(const games::SeatedGameHistoryCellVo& game)
{
    const QString players = Format(localizationService->GetText("Lobby_504"), game.roomSize);
    // The table id is the server's text, so it is escaped before it goes into markup.
    tableIdText->SetText(
        Format("<color=white>{0}</color>\n<size=28>{1}</size>", Markup::Escape(game.tableId), Markup::Escape(players)));
}

} // namespace ostrel::snakesandladders

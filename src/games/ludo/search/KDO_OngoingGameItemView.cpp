/*
 * Shows the fee, mode and remaining time of one search, and hands out its table when the button is
 * clicked.
 */
#include "games/ludo/search/KDO_OngoingGameItemView.h"

#include "core/extensions/MVK_CurrencyExtensions.h"
#include "core/extensions/MVK_StringExtensions.h"
#include "core/model/MVK_IAppModel.h"
#include "games/ludo/match/KDO_LobbyModes.h"

namespace ostrel::ludo {
namespace {

QColor ColorOf(KDO_GameMode mode)
{
    switch (mode) {
    case KDO_GameMode::classic:
        return 0x63D0FFU;
    case KDO_GameMode::quick:
        return 0x2DE01DU;
    default:
        return 0xFF6B00U;
    }
}

} // namespace

void KDO_OngoingGameItemView::OnCreate()
{
    // Reads the table at the time of the click, so a row that was filled again sends its latest
    // one.
    Listen(playButton->Clicked, [this] { PlayClicked.Dispatch(table); });
}

void KDO_OngoingGameItemView::Init(const KDO_OngoingSearch& search)
{
    table = search.table;
    const KDO_GameMode mode = ToGameMode(search.entry.type);
    betAmount->SetText(ToCurrency(ToDouble(search.entry.joinFee)));
    type->SetKey(ModeKey(mode));
    type->SetColor(ColorOf(mode));
    // Worked out once per Init; the text stands still until the row is filled again.
    timer->SetText(MinutesAndSeconds(appModel->ServerTime.GetTimeSpan(search.entry.timeout)));
}

} // namespace ostrel::ludo

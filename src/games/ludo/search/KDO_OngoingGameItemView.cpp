#include "games/ludo/search/KDO_OngoingGameItemView.h"

#include "core/model/MVK_IAppModel.h"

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
    Listen(playButton->Clicked, [this] { PlayClicked.Dispatch(table); });
}

void KDO_OngoingGameItemView::Init(const KDO_OngoingSearch& search)
{
    table = search.table;
    betAmount->SetPlainText(search.entry.joinFee);
    type->SetPlainText(search.entry.type);
    type->SetColor(ColorOf(ToGameMode(search.entry.type)));
    timer->SetText(MinutesAndSeconds(appModel->ServerTime.GetTimeSpan(search.entry.timeout)));
}

} // namespace ostrel::ludo

/*
 * Fills the popup from its request when it starts: texts first, each plate widened once its text
 * is set, then the player slots from the front. The close click is bound while the view is
 * enabled.
 */
#include "games/jinsor/history/JNS_RoundHistoryInfoPopupView.h"

#include "core/extensions/MVK_DateTimeExtensions.h"
#include "core/extensions/MVK_StringExtensions.h"
#include "core/logging/MVK_Debug.h"
#include "core/requests/MVK_PanelSignals.h"
#include "core/services/MVK_ILocalizationService.h"
#include "games/jinsor/history/JNS_RoundHistoryInfoPopupVo.h"
#include "platform/text/Format.h"
#include "platform/text/Markup.h"

namespace ostrel::jinsor {

namespace {

constexpr double RoundPadding = 100;
constexpr double Padding = 50;

// Measures the text, so the label must be set first. With padding 50, a plate of implicit width
// 200 grows to 230 for a text of 180 and stays at 200 for one of 120.
void FitWidth(QQuickItem* rect, const Label& text, double padding)
{
    // A plate that holds an icon too is wider by it.
    rect->setWidth(std::max(rect->implicitWidth(), text.PreferredWidth() + padding));
}

} // namespace

void JNS_RoundHistoryInfoPopupView::OnEnable()
{
    ListenToClick(closeButton->Clicked, [this] { panelSignals->ClosePanel.Dispatch(this); });
}

void JNS_RoundHistoryInfoPopupView::OnStart()
{
    MVK_PanelView::OnStart();
    const auto request = RequestAs<JNS_RoundHistoryInfoPopupVo>();
    if (!request || !request->RoundHistoryCellVo)
        return;
    const JNS_RoundHistoryCellVo& entry = *request->RoundHistoryCellVo;
    serverSeedText->SetPlainText(entry.serverSeed);
    // SetText reads markup, so the round number is escaped; the seeds and names go through
    // SetPlainText instead.
    roundNumberText->SetText(localizationService->GetText("JNS_Gameplay_019") + Markup::Escape(entry.roundNo));
    FitWidth(roundNumberRect, *roundNumberText, RoundPadding);
    timeText->SetText(FormatTime(entry.createdAt.toLocalTime(), "dd/MM/yyyy hh:mm tt"));
    FitWidth(timeRect, *timeText, Padding);
    crashValueText->setProperty("color", request->MultiplierColor);
    crashValueText->SetText(ToText(double(ToFloat(entry.crashValue)), "N2") + "x");
    FitWidth(crashValueRect, *crashValueText, Padding);

    // Counts filled slots apart from entries, so a null player leaves no gap: A, null, B take
    // slots 0 and 1.
    qsizetype slot = 0;
    for (const auto& player : entry.players) {
        if (!player)
            continue;
        // Checked after the null test, so trailing null entries raise no warning. The logged
        // player count does include nulls.
        if (slot >= players.size()) {
            MVK_Debug::LogWarningFormat("<JNS_RoundHistoryInfoPopupView/OnStart> {0} players, {1} slots",
                                        entry.players.size(), players.size());
            break;
        }
        JNS_RoundHistoryInfoPlayerView& view = *players[slot++];
        view.avatarImage->SetSource(player->GetAvatarSprite());
        view.nameText->SetPlainText(player->GetName());
        view.seedText->SetPlainText(player->playerSeed);
        view.setVisible(true);
    }
    for (; slot < players.size(); ++slot)
        players[slot]->setVisible(false);
}

} // namespace ostrel::jinsor

/*
 * Draws one player's bet in the list of bets and follows it through the round: open, cashed out or
 * lost. The row shares its record with whoever supplied it and writes a cash-out into that record,
 * so filling a row from it again shows the payment. The highlight appears only for a payment or a
 * loss.
 */
#include "games/jinsor/bets/JNS_AllBetsCellView.h"

#include "core/extensions/MVK_CurrencyExtensions.h"
#include "core/scheduling/MVK_ICoroutineService.h"
#include "platform/text/Format.h"
#include "ui/theme/Theme.h"

namespace ostrel::jinsor {

namespace {

constexpr double BadgePadding = 25;

} // namespace

void JNS_AllBetsCellView::Initialize(std::shared_ptr<JNS_PlayerBetResponseVo> record, bool roundEnded)
{
    playerBetResponseVo = std::move(record);
    isRoundEnded = roundEnded;
    // Cleared for the new record, as the row may have shown another bet before; the call below
    // sets it again if this one is already paid.
    hasMyPlayerRequestedCashout = false;
    Initialize();
}

void JNS_AllBetsCellView::Initialize()
{
    if (!playerBetResponseVo)
        return;
    const JNS_PlayerBetResponseVo& record = *playerBetResponseVo;
    avatarImage->SetSource(record.GetAvatarSprite());
    nameText->SetPlainText(record.GetName());
    betAmountText->SetText(ToCurrency(record.betAmount));
    if (record.cashoutAmount > 0) {
        hasMyPlayerRequestedCashout = true;
        Cashout(true);
        return;
    }
    // Comes before Crash, because it hides the highlight that Crash then shows.
    Cashout(false);
    if (isRoundEnded)
        Crash();
}

void JNS_AllBetsCellView::OnCashout(const JNS_CashoutResponseVo& cashout)
{
    if (!playerBetResponseVo || playerBetResponseVo->userId != cashout.userId)
        return;
    playerBetResponseVo->cashoutAmount = cashout.amount;
    playerBetResponseVo->multiplierValue = cashout.multiplierValue;
    // An amount of 0 is stored but does not count as cashed out, so the row keeps "-" and shows no
    // badge.
    Cashout(cashout.amount > 0);
}

// With true the record must be set, since its amount and multiplier are read without a check.
void JNS_AllBetsCellView::Cashout(bool hasPlayerCashedOut)
{
    multiplierBadge->setVisible(hasPlayerCashedOut);
    cashoutAmountText->SetText(hasPlayerCashedOut ? ToCurrency(playerBetResponseVo->cashoutAmount) : "-");
    multiplierText->SetText(hasPlayerCashedOut ? ToText(double(playerBetResponseVo->multiplierValue), "N2") + "x"
                                               : QString());
    highlightImage->setVisible(hasPlayerCashedOut);
    if (!hasPlayerCashedOut)
        return;
    SetHighlight(CashedOutTone);
    // Fitted in the next frame, and only while the row shows: a row recycled out of sight is fitted when it returns.
    const auto fitBadge = Guard([this] {
        if (multiplierText && isVisible())
            multiplierBadge->setWidth(multiplierText->PreferredWidth() + BadgePadding);
    });
    coroutineService->App.Schedule(0, fitBadge);
}

void JNS_AllBetsCellView::OnCrash()
{
    const bool lost = playerBetResponseVo && playerBetResponseVo->cashoutAmount <= 0;
    // The own row loses at the crash unless it tapped cash out and was paid.
    const bool ownUntapped = isMyPlayer && !hasMyPlayerRequestedCashout;
    if (ownUntapped || lost)
        Crash();
    // Remembered even for a paid row, so that a later Initialize without arguments marks an unpaid
    // record as lost at once.
    isRoundEnded = true;
}

void JNS_AllBetsCellView::Crash()
{
    SetHighlight(CrashedTone);
    highlightImage->setVisible(true);
}

// Forgets the record and the flags but redraws nothing; the old texts stay until the next
// Initialize with a record.
void JNS_AllBetsCellView::ResetBet()
{
    playerBetResponseVo.reset();
    isRoundEnded = false;
    hasMyPlayerRequestedCashout = false;
}

void JNS_AllBetsCellView::SetHighlight(const QColor& color)
{
    highlightImage->setProperty("tone", color);
}

} // namespace ostrel::jinsor

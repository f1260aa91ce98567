/*
 * Shows a request in progress and then its outcome. OnCreate joins both buttons to one close
 * signal and starts the longest wait; ShowOutcome replaces the processing mark with a picture, and
 * ShowDetails rewrites the lines below. Both may be called again as news arrives: the first
 * cancels the animation and confetti of the previous outcome, the second remembers the last order
 * id and amount.
 */
#include "account/orders/OSG_StatusCard.h"

#include "account/orders/StatusName.h"
#include "core/extensions/MVK_CurrencyExtensions.h"
#include "core/extensions/MVK_StringExtensions.h"
#include "core/services/MVK_ILocalizationService.h"
#include "platform/scene/Transform.h"
#include "platform/text/Markup.h"

namespace ostrel::account {

namespace {

constexpr double EntranceSeconds = 0.4;
constexpr double ConfettiDelay = 1;
/// Longer than the time limit of any request: after this, no answer is coming.
constexpr double LongestWait = 45;

QString ArtOf(OSG_StatusCard::Outcome outcome)
{
    switch (outcome) {
    case OSG_StatusCard::Outcome::Success:
        return "art/success.svg";
    case OSG_StatusCard::Outcome::Pending:
        return "art/pending.svg";
    case OSG_StatusCard::Outcome::Failed:
        // Failed leaves the switch for the last return, so a value outside the enum also gets the
        // failed picture. Having no default lets the compiler warn when a new outcome is not
        // handled.
        break;
    }
    return "art/failed.svg";
}

} // namespace

void OSG_StatusCard::OnCreate()
{
    MVK_EventView::OnCreate();
    ListenToClick(closeButton->Clicked, OnCloseClickAction);
    ListenToClick(okayButton->Clicked, OnCloseClickAction);
    // This does not depend on an outcome, so the player can leave even if ShowOutcome is never
    // called.
    Schedule(LongestWait, [this] { closeButton->setVisible(true); });
}

void OSG_StatusCard::ShowOutcome(Outcome outcome, const QString& statusKey)
{
    statusText->SetKey(statusKey);
    processingMark->setVisible(false);
    outcomeMark->SetSource(ArtOf(outcome));
    // The former tween must end before the scale is reset, or it would go on writing to the same
    // mark.
    entrance.Kill();
    Transform::SetScale(outcomeMark, 0);
    entrance = Tween::Scale(this, outcomeMark, 1, EntranceSeconds).SetEase(Ease::OutBack);

    // Confetti waits a second after a success. If another outcome arrives in that time, the
    // waiting confetti must not play over it.
    celebration.Stop();
    if (outcome == Outcome::Success)
        celebration = Schedule(ConfettiDelay, [this] { confettiParticle->Play(); });
}

void OSG_StatusCard::ShowDetails(const QString& status, const QString& newOrderId, const QString& newAmount)
{
    // A later answer may lack the id or the amount, so the last known one is kept. The status is
    // not kept: an empty one drops its line.
    if (!newOrderId.isEmpty())
        orderId = newOrderId;
    if (!newAmount.isEmpty())
        amount = newAmount;

    // The value goes in as markup without escaping, so the caller must escape it. StatusName
    // already returns markup, and the order id is escaped below.
    const auto line = [this](const char* key, const QString& value) {
        return Markup::Escape(localizationService->GetText(key)) + "\t:\t" + value;
    };
    QStringList lines;
    if (!amount.isEmpty())
        lines.append(line("Status_503", ToCurrency(ToDouble(amount))));
    if (!status.isEmpty())
        lines.append(line("Status_504", StatusName(*localizationService, status)));
    if (!orderId.isEmpty())
        lines.append(line("Status_505", Markup::Escape(orderId)));
    detailsText->SetText(lines.join(u'\n'));
}

} // namespace ostrel::account

/*
 * Keeps a list of unsettled deposit orders in the persistent data, each entry joining an id and
 * the time it was added. The class holds no list of its own, so short-lived instances over the
 * same data see the same orders. Entries are split at their last comma.
 */
#include "services/deposits/PendingDeposits.h"

#include "core/model/MVK_PersistentData.h"
#include "platform/routines/Clock.h"
#include "platform/text/Format.h"

namespace ostrel::services {

namespace {

constexpr qint64 SecondsUntilExpiry = 24 * 60 * 60;

// An order id may hold a comma; the time does not.
QString OrderIdOf(const QString& entry)
{
    // "A,17," followed by a time gives "A,17". Without a comma the index is -1 and left() returns
    // the whole entry.
    return entry.left(entry.lastIndexOf(u','));
}

std::optional<QDateTime> TimeOf(const QString& entry)
{
    const qsizetype comma = entry.lastIndexOf(u',');
    return comma < 0 ? std::nullopt : ParseIsoTime(entry.mid(comma + 1));
}

} // namespace

PendingDeposits::PendingDeposits(MVK_PersistentData& persistentData)
    : persistentData(persistentData)
{
}

void PendingDeposits::Add(const QString& orderId)
{
    if (!EntryOf(orderId).isNull())
        return;
    // With its offset, so that the entry keeps its age when the device changes time zones.
    const QDateTime now = Clock::Get().LocalNow();
    persistentData.AddDepositOrder(orderId + u',' + now.toOffsetFromUtc(now.offsetFromUtc()).toString(Qt::ISODate));
}

void PendingDeposits::Remove(const QString& orderId)
{
    if (const QString entry = EntryOf(orderId); !entry.isNull())
        persistentData.RemoveDepositOrder(entry);
}

// An age of exactly 86,400 seconds is dropped, 86,399 is kept. Entries without a readable time
// stay.
void PendingDeposits::DropExpired()
{
    // A list of its own, so that removing entries does not disturb the loop.
    const QStringList entries = persistentData.DepositOrderIds();
    for (const QString& entry : entries) {
        const auto time = TimeOf(entry);
        if (time && time->secsTo(Clock::Get().UtcNow()) >= SecondsUntilExpiry)
            persistentData.RemoveDepositOrder(entry);
    }
}

// Relies on the stored order running from oldest to newest: A, B, C becomes C, B, A.
QStringList PendingDeposits::NewestFirst() const
{
    QStringList orderIds;
    for (const QString& entry : persistentData.DepositOrderIds()) {
        if (TimeOf(entry))
            orderIds.prepend(OrderIdOf(entry));
    }
    return orderIds;
}

QString PendingDeposits::EntryOf(const QString& orderId) const
{
    for (const QString& entry : persistentData.DepositOrderIds()) {
        if (OrderIdOf(entry) == orderId)
            return entry;
    }
    return {};
}

} // namespace ostrel::services

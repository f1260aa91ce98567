#pragma once

#include <QStringList>

namespace ostrel {
struct MVK_PersistentData;
}

namespace ostrel::services {

/// The deposit orders that the backend has called pending, kept in the persistent data as "<order id>,<local time>".
class PendingDeposits {
public:
    explicit PendingDeposits(MVK_PersistentData& persistentData);

    /// An order that is listed already keeps the time at which it was first seen.
    void Add(const QString& orderId);
    void Remove(const QString& orderId);
    /// Gives up on the orders that have been pending for a day.
    void DropExpired();
    /// The ids to ask about. An entry without a readable time is left alone.
    QStringList NewestFirst() const;

private:
    /// Null when the order is not listed.
    QString EntryOf(const QString& orderId) const;

    MVK_PersistentData& persistentData;
};

} // namespace ostrel::services

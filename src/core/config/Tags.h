#pragma once

#include <QList>
#include <QStringList>
#include <optional>

namespace ostrel {

/// The configuration says in free-text tags which build, language or screen an entry is for.
namespace Tags {

/// Whether `text` contains every one of `tags`, ignoring case.
bool Match(const QString& text, const QStringList& tags);
/// "pro" or "base".
QString Edition();
inline const QString Platform = "android";

/// The records whose `HasTags` holds, in their order.
template <class Record>
QList<Record> Select(QList<Record> records, const QStringList& tags)
{
    records.removeIf([&](const Record& record) { return !record.HasTags(tags); });
    return records;
}

template <class Record>
std::optional<Record> First(const QList<Record>& records, const QStringList& tags)
{
    const QList<Record> matches = Select(records, tags);
    return matches.isEmpty() ? std::nullopt : std::optional(matches.first());
}

} // namespace Tags

} // namespace ostrel

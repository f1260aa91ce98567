#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <stdexcept>

namespace ostrel {

class FileError : public std::runtime_error {
public:
    FileError(const QString& path, const QString& reason);
};

enum class FileAccess { Default, OwnerOnly };

/// The whole file, or nothing when it is missing or cannot be read.
std::optional<QByteArray> ReadFile(const QString& path);

/// Replaces the file in one step, making its folder if need be: a reader sees the old bytes or the new, never a mix.
/// Throws FileError, and then leaves the old file as it was. Lack of room has "Disk full" as its reason.
void WriteFileAtomically(const QString& path, const QByteArray& bytes, FileAccess access = FileAccess::Default);

} // namespace ostrel

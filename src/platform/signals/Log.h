#pragma once

#include <QString>
#include <concepts>
#include <exception>
#include <utility>

namespace ostrel::Log {

enum class Level { Info, Warning, Error };

/// Writes one line to the device log, in the Qt logging category "ostrel".
void Write(Level level, const QString& line);

/// Reports a mistake of the program itself, in the category "ostrel.fault". Tests fail on these.
void Fault(const QString& line);

/// Runs the action and stops any exception there. Returns whether it ran to its end.
template <class Action>
bool Contain(const char* where, Action&& action) noexcept
{
    try {
        std::forward<Action>(action)();
        return true;
    } catch (const std::exception& error) {
        Fault(QStringLiteral("<%1> Exception: %2").arg(QString::fromUtf8(where), QString::fromUtf8(error.what())));
        return false;
    }
}

/// The same, for a place that is spelled out only when there is a failure to report.
template <std::invocable Where, class Action>
bool Contain(Where&& where, Action&& action) noexcept
{
    try {
        std::forward<Action>(action)();
        return true;
    } catch (const std::exception& error) {
        Fault(QStringLiteral("<%1> Exception: %2").arg(where(), QString::fromUtf8(error.what())));
        return false;
    }
}

} // namespace ostrel::Log

#pragma once

#include <QString>
#include <exception>

namespace ostrel {

class MVK_ICrashReportService {
public:
    virtual ~MVK_ICrashReportService() = default;

    virtual void Initialize() = 0;
    virtual void Login(const QString& name, const QString& email, const QString& uniqueId, const QString& phoneNo) = 0;
    /// Appends a line to the log that travels with the next report.
    virtual void Log(const QString& message) = 0;
    /// Records a failure that the program survived.
    virtual void LogException(const std::exception& exception) = 0;
    /// Does nothing when the key or the value is empty.
    virtual void SetCustomKey(const QString& key, const QString& value) = 0;
};

} // namespace ostrel

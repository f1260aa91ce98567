#pragma once

#include <QStringList>

namespace ostrel::test {

/// While it lives, takes everything that is logged. One exists at a time.
class LogWatch {
public:
    LogWatch();
    ~LogWatch();
    Q_DISABLE_COPY_MOVE(LogWatch)

    QStringList Lines() const;
    /// The faults of the program, and the warnings of Qt and QML.
    QStringList Problems() const;

private:
    QtMessageHandler previous;
};

} // namespace ostrel::test

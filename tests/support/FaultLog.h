#pragma once

#include <QStringList>

namespace ostrel::test {

/// Collects what `Log::Fault` reports while it lives, for tests that provoke a fault on purpose.
class FaultLog {
public:
    FaultLog();
    ~FaultLog();

    /// All of them so far, a line each.
    std::string Text() const { return lines.join(u'\n').toStdString(); }

private:
    QStringList lines;
    QtMessageHandler previous;
};

} // namespace ostrel::test

#pragma once

#include <QString>
#include <stdexcept>

namespace ostrel::test {

/// The test cannot go on. GoogleTest reports the text.
struct DriverError : std::runtime_error {
    explicit DriverError(const QString& text)
        : std::runtime_error(text.toStdString())
    {
    }
};

} // namespace ostrel::test

#pragma once

#include "core/build/MVK_Constants.h"

#include <QScopedValueRollback>
#include <gtest/gtest.h>

namespace ostrel::test {

/// Runs a test as version 1.4.0, code 7, of the pro edition for a player in India, and restores the flags after it.
class RunningBuild : public testing::Test {
    QScopedValueRollback<bool> edition{MVK_Constants::IS_PRO_VERSION, true};
    QScopedValueRollback<bool> globalMode{MVK_Constants::IS_GLOBALLY_AVAILABLE, false};
    QScopedValueRollback<bool> update{MVK_Constants::IS_UPDATE_AVAILABLE, false};
    QScopedValueRollback<QString> version{MVK_Constants::APP_VERSION, "1.4.0"};
    QScopedValueRollback<int> code{MVK_Constants::APP_VERSION_CODE, 7};
};

} // namespace ostrel::test

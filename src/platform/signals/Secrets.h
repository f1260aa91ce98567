#pragma once

#include <QString>

namespace ostrel {

/// The text with every token, one-time password, key, identity number and bank account number replaced by "***".
/// Every log line passes through here.
QString MaskSecrets(QString text);

} // namespace ostrel

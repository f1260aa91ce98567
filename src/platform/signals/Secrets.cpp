#include "platform/signals/Secrets.h"

#include <QRegularExpression>

namespace ostrel {

namespace {

/// A value is known by how its name ends, so "accessToken" and "api_key" need no entry of their own.
const QString SECRET_NAME = R"((?i:token|otp|password|secret|key|session_?id|aadhaar(?:_?id|_?no|_?number)?)"
                            R"(|account_?(?:no|number)|upi_?id|\bpan(?:_?no|_?number)?))";

/// Each pattern matches the secret alone: \K drops what leads up to it.
QRegularExpression SecretPattern()
{
    const QStringList patterns{
        SECRET_NAME + R"("\s*:\s*"\K(?:[^"\\]++|\\.)++)", // a JSON text
        SECRET_NAME + R"(\\+"\s*:\s*\\+"\K[^"\\]++)", // the same, in JSON inside a JSON text
        SECRET_NAME + R"(\\*"\s*:\s*\K\d++)", // a JSON number
        SECRET_NAME + R"(=\K[^&\s"']++)", // a query parameter
        R"(\bBearer \K[^\s"']++)",
        R"(\beyJ[\w-]++\.[\w-]++\.[\w-]*+)", // a web token
        R"((?<![\w.-])[2-9]\d{3} ?\d{4} ?\d{4}(?![\w-]))", // an Aadhaar number
        R"(\b[A-Z]{5}\d{4}[A-Z]\b)", // a PAN
    };
    return QRegularExpression(patterns.join(u'|'));
}

} // namespace

QString MaskSecrets(QString text)
{
    static const QRegularExpression secret = SecretPattern();
    return text.replace(secret, QStringLiteral("***"));
}

} // namespace ostrel

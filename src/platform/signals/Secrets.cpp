#include "platform/signals/Secrets.h"

#include <QRegularExpression>
#include <array>
#include <string>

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

/// Whether no pattern can match, found without the expression, which costs more than a socket event's whole way.
/// Only for plain ASCII, since the expression folds the case of other letters too.
bool CannotHoldSecrets(QStringView text)
{
    // What each name or mark begins with.
    static constexpr std::string_view Marks[] = {"token",   "otp",     "password", "secret", "key",    "session",
                                                 "aadhaar", "account", "upi",      "pan",    "bearer", "eyj"};
    std::array<char, 2048> room;
    std::string spare;
    if (std::size_t(text.size()) > room.size())
        spare.resize(text.size());
    char* lower = spare.empty() ? room.data() : spare.data();
    int digitsInARow = 0;
    for (qsizetype at = 0; at < text.size(); ++at) {
        const char16_t character = text[at].unicode();
        if (character >= 0x80)
            return false;
        digitsInARow = character >= u'0' && character <= u'9' ? digitsInARow + 1 : 0;
        // Both numbers that stand alone are four digits or more in a row.
        if (digitsInARow == 4)
            return false;
        lower[at] = char(character >= u'A' && character <= u'Z' ? character + 32 : character);
    }
    const std::string_view all(lower, text.size());
    return std::ranges::none_of(Marks, [&](std::string_view mark) { return all.find(mark) != all.npos; });
}

} // namespace

QString MaskSecrets(QString text)
{
    if (CannotHoldSecrets(text))
        return text;
    static const QRegularExpression secret = SecretPattern();
    return text.replace(secret, QStringLiteral("***"));
}

} // namespace ostrel

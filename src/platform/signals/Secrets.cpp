#include "platform/signals/Secrets.h"

#include <QRegularExpression>
#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

namespace ostrel {

namespace {

/// A value is known by how its name ends, so "accessToken" and "api_key" need no entry of their own.
const QString SecretName = R"((?i:token|otp|password|secret|key|session_?id|aadhaar(?:_?id|_?no|_?number)?)"
                           R"(|account_?(?:no|number)|upi_?id|\bpan(?:_?no|_?number)?))";

/// Each pattern matches the secret alone: \K drops what leads up to it.
QRegularExpression SecretPattern()
{
    const QStringList patterns{
        SecretName + R"("\s*:\s*"\K(?:[^"\\]++|\\.)++)", // a JSON text
        SecretName + R"(\\+"\s*:\s*\\+"\K[^"\\]++)", // the same, in JSON inside a JSON text
        SecretName + R"(\\*"\s*:\s*\K\d++)", // a JSON number
        SecretName + R"(=\K[^&\s"']++)", // a query parameter
        R"(\bBearer \K[^\s"']++)",
        R"(\beyJ[\w-]++\.[\w-]++\.[\w-]*+)", // a web token
        R"((?<![\w.-])[2-9]\d{3} ?\d{4} ?\d{4}(?![\w-]))", // an Aadhaar number
        R"(\b[A-Z]{5}\d{4}[A-Z]\b)", // a PAN
    };
    return QRegularExpression(patterns.join(u'|'));
}

/// Whether no pattern can match, found without the expression, which costs more than a socket event's whole way.
/// Only for plain ASCII, since the expression folds the case of other letters too. One pass, as every line comes here.
bool CannotHoldSecrets(QStringView text)
{
    // What each name or mark begins with.
    static constexpr std::string_view Marks[] = {"token",   "otp",     "password", "secret", "key",    "session",
                                                 "aadhaar", "account", "upi",      "pan",    "bearer", "eyj"};
    static constexpr auto Lower = [](char16_t character) {
        return character >= u'A' && character <= u'Z' ? char16_t(character + 32) : character;
    };
    // For each letter, the letters that may follow it at the start of a mark: most letters end the search at once.
    static constexpr auto Followers = [] {
        std::array<std::uint32_t, 128> followers{};
        for (const std::string_view mark : Marks)
            followers[std::size_t(mark[0])] |= 1u << (mark[1] - 'a');
        return followers;
    }();
    const char16_t* const end = text.utf16() + text.size();
    int digitsInARow = 0;
    for (const char16_t* at = text.utf16(); at != end; ++at) {
        const char16_t character = Lower(*at);
        if (character >= 0x80)
            return false;
        // Both numbers that stand alone are four digits or more in a row.
        digitsInARow = character >= u'0' && character <= u'9' ? digitsInARow + 1 : 0;
        if (digitsInARow == 4)
            return false;
        const char16_t next = at + 1 != end ? Lower(at[1]) : 0;
        if (next < u'a' || next > u'z' || !(Followers[character] >> (next - u'a') & 1))
            continue;
        const auto isHere = [&](std::string_view mark) {
            return mark[0] == character && end - at >= std::ssize(mark)
                && std::equal(mark.begin() + 1, mark.end(), at + 1,
                              [](char letter, char16_t other) { return char16_t(letter) == Lower(other); });
        };
        if (std::ranges::any_of(Marks, isHere))
            return false;
    }
    return true;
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

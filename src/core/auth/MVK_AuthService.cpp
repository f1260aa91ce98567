#include "core/auth/MVK_AuthService.h"

#include "core/logging/MVK_Debug.h"
#include "core/preferences/MVK_IPreferencesService.h"
#include "platform/json/Json.h"
#include "platform/routines/Clock.h"
#include "platform/text/Format.h"

namespace ostrel {

namespace {

/// A token must outlast any game that is begun with it.
constexpr int MinimumSecondsLeft = 2 * 60 * 60;
/// The years 1 and 9999, in seconds from 1970.
constexpr double EarliestTime = -62'135'596'800;
constexpr double LatestTime = 253'402'300'799;

QByteArray DecodePart(const QString& part)
{
    const auto bytes = QByteArray::fromBase64Encoding(
        part.toLatin1(), QByteArray::Base64UrlEncoding | QByteArray::AbortOnBase64DecodingErrors);
    if (!bytes)
        throw std::runtime_error("A part of the token is not Base64url");
    return *bytes;
}

/// The signature is not verified: whether to accept the token is the backend's decision.
QDateTime ExpiryOf(const QString& token)
{
    QByteArrayList parts;
    for (const QString& part : token.split(u'.'))
        parts.append(DecodePart(part));
    if (parts.size() != 3)
        throw std::runtime_error("The token does not have three parts");

    const double seconds = Json::ParseUtf8(parts[1])["exp"].AsDouble(EarliestTime);
    return QDateTime::fromSecsSinceEpoch(qint64(std::clamp(seconds, EarliestTime, LatestTime)), Qt::UTC);
}

} // namespace

void MVK_AuthService::SetAuthToken(const QString& token)
{
    _authToken = token;
    preferencesService->SetString(MVK_AuthConstants::AUTH_TOKEN, token);
}

QString MVK_AuthService::GetAuthToken()
{
    if (_authToken.isEmpty())
        _authToken = preferencesService->GetString(MVK_AuthConstants::AUTH_TOKEN);
    return _authToken;
}

void MVK_AuthService::ClearAuthToken()
{
    preferencesService->DeleteKey(MVK_AuthConstants::AUTH_TOKEN);
    _authToken.clear();
}

bool MVK_AuthService::IsTokenValid()
{
    const QString token = GetAuthToken();
    if (token.isEmpty()) {
        MVK_Debug::LogWarning("<MVK_AuthService/IsTokenValid> [False] > Access token is either null or empty");
        return false;
    }

    try {
        const QDateTime expiry = ExpiryOf(token);
        const QDateTime now = Clock::Get().UtcNow();
        const QDateTime threshold = now.addSecs(MinimumSecondsLeft);
        const bool isValid = expiry > threshold;
        MVK_Debug::LogFormat("<MVK_AuthService/IsTokenValid> [{0}] > Expiry: {1}, Now: {2}, Threshold: {3}",
                             isValid ? "True" : "False", ToIsoTime(expiry), ToIsoTime(now), ToIsoTime(threshold));
        return isValid;
    } catch (const std::runtime_error& error) {
        MVK_Debug::LogErrorFormat("<MVK_AuthService/IsTokenValid> [False] > {0}", error.what());
        return false;
    }
}

} // namespace ostrel

#include "core/backend/MVK_EngineHttpClient.h"

#include "platform/routines/Clock.h"

namespace ostrel {

namespace {
constexpr double HandlerExpirySeconds = 120;
}

HttpClient& MVK_EngineHttpClient::Get(const QString& name)
{
    const double now = Clock::Get().RealTime();
    Factory& factory = factories[name];
    if (!factory.client)
        factory = {std::make_unique<HttpClient>(*traffic), now};
    if (now - factory.renewedAt > HandlerExpirySeconds) {
        factory.client->RenewConnections();
        factory.renewedAt = now;
    }
    return *factory.client;
}

} // namespace ostrel

#pragma once

#include "platform/injection/Inject.h"
#include "platform/net/HttpClient.h"

#include <map>

namespace ostrel {

/// HTTP clients by name, for requests that go around the REST client. Each has connections of its own, which are
/// renewed every two minutes so that a server which has moved is found again.
class MVK_EngineHttpClient : public Service {
public:
    HttpClient& Get(const QString& name = {});

private:
    struct Factory {
        std::unique_ptr<HttpClient> client;
        double renewedAt = 0;
    };

    Inject<NetworkTraffic> traffic{this};
    std::map<QString, Factory> factories;
};

} // namespace ostrel

#pragma once

#include "core/commands/MVK_BackendCommand.h"

namespace ostrel {
class HttpClient;
class MVK_EngineHttpClient;
struct HttpResponse;
} // namespace ostrel

namespace ostrel::services {

/// Fetches the application's or a game's configuration: a plain GET, without a token, around the REST client.
/// The configuration in force picks one of two transports, which differ in how they report a failure.
class MVK_GetConfigCommand : public MVK_BackendCommand {
public:
    void Execute() override;
    void OnRetry() override;

private:
    void OnSuccess(const MVK_BackendResponseVo& response) override;

    void SendConfigRequest();
    /// Every failure counts as no answer, and so can be retried.
    void SendEngineWebRequest();
    void OnEngineWebResponse(const HttpResponse& answer);
    /// On a connection of its own. An error keeps its status, so 401, 403 and 503 open their dialogs.
    void SendHttpWebRequest();
    void OnHttpWebResponse(const HttpResponse& answer);
    void Deliver(const MVK_BackendResponseVo& response);

    QString configUrl;
    Inject<HttpClient> httpClient{this};
    Inject<MVK_EngineHttpClient> engineHttpClient{this};
};

} // namespace ostrel::services

/*
 * Fetches a configuration with a plain GET and hands the outcome, good or bad, to
 * OnBackendResponse of the base class. Execute settles the address once and keeps it, so that a
 * retry asks the same address again. A flag in the configuration in force picks the transport, and
 * the callbacks of both end in Deliver.
 */
#include "services/startup/MVK_GetConfigCommand.h"

#include "core/backend/MVK_EngineHttpClient.h"
#include "core/model/MVK_IAppModel.h"
#include "core/signals/MVK_AppSignals.h"
#include "core/signals/MVK_SignalDataParser.h"

namespace ostrel::services {

using MVK_SignalDataParser::Parse;

namespace {

constexpr double TimeLimit = 15;

MVK_BackendResponseVo NoAnswer(const QString& error)
{
    return MVK_BackendResponseVo().SetError(error);
}

/// A captive portal answers with success too, and with a page.
MVK_BackendResponseVo DocumentOf(const HttpResponse& answer)
{
    // This only tests that the text parses as JSON; whether it reads as a configuration is left to
    // OnSuccess.
    const QString text = answer.Text();
    if (!Json::TryParse(text))
        return NoAnswer("The configuration is not JSON");
    return MVK_BackendResponseVo().SetData(text).SetStatus(answer.status);
}

} // namespace

void MVK_GetConfigCommand::Execute()
{
    MVK_BackendCommand::Execute();
    // An empty address stands for the build's own, which is also the one that OnSuccess checks
    // more strictly.
    configUrl = Parse<QString>(data, 0);
    if (configUrl.isEmpty())
        configUrl = appModel->BuildConfig.Urls().configUrl;
    SendConfigRequest();
}

void MVK_GetConfigCommand::OnRetry()
{
    MVK_BackendCommand::OnRetry();
    SendConfigRequest();
}

void MVK_GetConfigCommand::OnSuccess(const MVK_BackendResponseVo& response)
{
    // Start-up has no way on from an unreadable configuration, so it must not get one.
    if (configUrl == appModel->BuildConfig.Urls().configUrl && !response.GetData<MVK_ConfigResponseVo>())
        return OnUnreadableAnswer();
    // The address travels with the response, since this command also fetches from addresses other
    // than the build's.
    appSignals->SetConfig.Dispatch(configUrl, response);
    MVK_BackendCommand::OnSuccess(response);
}

void MVK_GetConfigCommand::SendConfigRequest()
{
    Log("SendConfigRequest", "[REQ] GET {0}", configUrl);
    try {
        if (appModel->AppConfig.features.useHttpWebRequest)
            SendHttpWebRequest();
        else
            SendEngineWebRequest();
    } catch (const std::exception& failure) {
        LogError("SendConfigRequest", "Exception: {0}", failure.what());
        // An exception while sending becomes a failed response, so the command still ends through
        // the base class's handling instead of throwing at its caller.
        OnBackendResponse(NoAnswer(failure.what()));
    }
}

void MVK_GetConfigCommand::SendEngineWebRequest()
{
    httpClient->Send({.url = configUrl, .timeout = TimeLimit}, Callback(&MVK_GetConfigCommand::OnEngineWebResponse));
}

// The checks run in turn: success, then the address, then the JSON in DocumentOf, so a document
// from elsewhere is refused even when it parses.
void MVK_GetConfigCommand::OnEngineWebResponse(const HttpResponse& answer)
{
    if (!answer.IsOk())
        Deliver(NoAnswer(answer.error));
    else if (answer.url != configUrl)
        Deliver(NoAnswer("The configuration came from another address"));
    else
        Deliver(DocumentOf(answer));
}

void MVK_GetConfigCommand::SendHttpWebRequest()
{
    engineHttpClient->Get().Send({.url = configUrl, .headers = {{"Connection", "close"}}, .timeout = TimeLimit},
                                 Callback(&MVK_GetConfigCommand::OnHttpWebResponse));
}

void MVK_GetConfigCommand::OnHttpWebResponse(const HttpResponse& answer)
{
    Deliver(answer.IsOk() ? DocumentOf(answer) : NoAnswer(answer.error).SetStatus(answer.status));
}

void MVK_GetConfigCommand::Deliver(const MVK_BackendResponseVo& response)
{
    Log("SendConfigRequest", "[RES] GET {0} {1} > {2}", configUrl, response.status, response.ToJson(true));
    OnBackendResponse(response);
}

} // namespace ostrel::services

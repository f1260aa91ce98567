#include "core/backend/MVK_BackendService.h"

#include "core/auth/MVK_IAuthService.h"
#include "core/logging/MVK_Debug.h"
#include "platform/net/HttpClient.h"

namespace ostrel {

using namespace MVK_BackendConstants;

namespace {

QString NameOf(MVK_RequestMethod method)
{
    static const QStringList names{"GET", "POST", "PUT", "DELETE", "HEAD", "PATCH"};
    return names.at(static_cast<int>(method));
}

} // namespace

void MVK_BackendService::Initialize(const QString& apiUrl, bool isMaintenanceBypass,
                                    const QString& maintenanceBypassKey)
{
    _apiUrl = apiUrl;
    _isMaintenanceBypass = isMaintenanceBypass;
    _maintenanceBypassKey = maintenanceBypassKey;
}

void MVK_BackendService::SendRequest(MVK_BackendRequestVo& request)
{
    Send(request, request.data.toUtf8());
}

void MVK_BackendService::SendRequest(MVK_BackendRequestVo& request, const QList<FormSection>& sections)
{
    const MultipartForm form = MultipartForm::Of(sections);
    request.contentType = Format(MVK_ContentTypes::MULTIPART_WITH_BOUNDARY, form.boundary);
    Send(request, form.body);
}

QString MVK_BackendService::AddressOf(const QString& endpoint) const
{
    const QString uri = _apiUrl + endpoint;
    if (!_isMaintenanceBypass)
        return uri;
    return uri + Format("{0}{1}={2}", uri.contains(u'?') ? "&" : "?", MAINTENANCE_BYPASS_KEY, _maintenanceBypassKey);
}

void MVK_BackendService::Send(MVK_BackendRequestVo& request, const QByteArray& body)
{
    HttpRequest http{
        .url = AddressOf(request.endpoint),
        .method = NameOf(request.requestMethod),
        .headers = {{"Content-Type", request.contentType}},
        .body = body,
        .timeout = double(request.timeout),
    };
    if (request.requestType == MVK_RequestType::Authorized)
        http.headers.emplaceBack(AUTHORIZATION_KEY, Format(AUTHORIZATION_VALUE, authService->GetAuthToken()));

    const bool isLogged = request.enableDebug && MVK_Debug::isDebugLogsEnabled;
    const QString title = http.method + u' ' + http.url;
    if (isLogged)
        MVK_Debug::LogFormat("<MVK_BackendService/SendRequest> [REQ] {0} > {1}", title, request.data);

    auto deliver = [isLogged, title,
                    callback = std::exchange(request.responseCallback, {})](const HttpResponse& answer) {
        MVK_BackendResponseVo response;
        if (answer.isTooLong)
            response.SetError(MVK_BackendResponseVo::Unreadable);
        else
            response.SetData(answer.Text()).SetError(answer.error).SetStatus(answer.status);
        if (isLogged) {
            MVK_Debug::LogFormat("<MVK_BackendService/SendRequest> [RES] {0} < {1} {2}", title, response.status,
                                 response.ToJson(true));
        }
        if (callback)
            callback(response);
    };
    httpClient->Send(http, Guard(std::move(deliver)));
}

} // namespace ostrel

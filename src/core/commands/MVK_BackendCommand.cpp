#include "core/commands/MVK_BackendCommand.h"

#include "core/backend/MVK_IBackendService.h"
#include "core/model/MVK_IAppModel.h"
#include "core/services/MVK_ICrashReportService.h"

namespace ostrel {

void MVK_BackendCommand::Execute()
{
    MVK_Command::Execute();
    Retain();
}

void MVK_BackendCommand::OnCancel()
{
    MVK_Command::OnCancel();
    Fail();
}

void MVK_BackendCommand::OnBackendResponse(const MVK_BackendResponseVo& response)
{
    if (!IsRetained()) {
        LogWarning("OnBackendResponse", "Ignoring this as '{0}' is already released!", CommandName());
    } else if (response.IsSuccess()) {
        OnSuccess(response);
    } else if (response.IsUnauthorized()) {
        OpenUnauthorizedAccessConfirmationPopup();
        Fail();
    } else if (response.IsServiceUnavailable()) {
        OpenServiceUnavailableConfirmationPopup();
        Fail();
    } else if (response.IsForbidden()) {
        OpenForbiddenConfirmationPopup();
        Fail();
    } else {
        OnFailure(response, true, true);
        // Only what the backend itself said is worth a report: a lost connection is not.
        if (const QString text = response.ToJson(true); Json::TryParse(text)) {
            const QString report = Format("<{0}/OnBackendResponse> {1}", CommandName(), text);
            crashReportService->LogException(std::runtime_error(report.toStdString()));
        }
    }
}

void MVK_BackendCommand::OnSuccess(const MVK_BackendResponseVo&)
{
    Log("OnSuccess");
    Release();
}

void MVK_BackendCommand::OnFailure(const MVK_BackendResponseVo& response, bool shouldRetry, bool showQuitOnRetry)
{
    const QString text = response.ToJson(true);
    LogError("OnFailure", "{0}", text);
    if (shouldRetry && !appModel->IsPlaying)
        OpenRetryConfirmationPopup(showQuitOnRetry, text);
    else
        Fail();
}

void MVK_BackendCommand::OnUnreadableAnswer()
{
    // The body stays out of the log and the dialog: a success answer may hold a token or an account number.
    OnFailure(MVK_BackendResponseVo().SetError(MVK_BackendResponseVo::Unreadable), true, true);
}

MVK_BackendErrorResponseVo MVK_BackendCommand::RefusalOf(const MVK_BackendResponseVo& response)
{
    return response.GetData<MVK_BackendErrorResponseVo>().value_or(MVK_BackendErrorResponseVo());
}

void MVK_BackendCommand::SendGet(const QString& endpoint)
{
    Send(MVK_RequestMethod::GET, endpoint);
}

void MVK_BackendCommand::SendPost(const QString& endpoint, const MVK_BackendRequestVo& record)
{
    Send(MVK_RequestMethod::POST, endpoint, record.ToJson(), record);
}

void MVK_BackendCommand::SendPut(const QString& endpoint, const MVK_BackendRequestVo& record)
{
    Send(MVK_RequestMethod::PUT, endpoint, record.ToJson(), record);
}

void MVK_BackendCommand::SendForm(const QString& endpoint, const MVK_BackendRequestVo& record,
                                  const QList<FormSection>& sections)
{
    lastForm = sections;
    Send(MVK_RequestMethod::POST, endpoint, {}, record);
}

void MVK_BackendCommand::Send(MVK_RequestMethod method, const QString& endpoint, const QString& body,
                              const MVK_BackendRequestVo& envelope)
{
    lastRequest = envelope;
    lastRequest.requestMethod = method;
    lastRequest.endpoint = endpoint;
    lastRequest.data = body;
    lastRequest.enableDebug = true;
    Resend();
}

void MVK_BackendCommand::Resend()
{
    MVK_BackendRequestVo request = lastRequest;
    request.responseCallback = Callback(&MVK_BackendCommand::OnBackendResponse);
    if (lastForm)
        backendService->SendRequest(request, *lastForm);
    else
        backendService->SendRequest(request);
}

void MVK_RetryOrCancelCommand::OnRetry()
{
    MVK_BackendCommand::OnRetry();
    Resend();
}

void MVK_RetryOrCancelCommand::OnFailure(const MVK_BackendResponseVo& response, bool shouldRetry, bool)
{
    MVK_BackendCommand::OnFailure(response, shouldRetry, false);
    // No dialog opens during play, and whoever waits for the answer must still hear that there is none.
    if (shouldRetry && appModel->IsPlaying)
        OnCancel();
}

void MVK_QuietBackendCommand::OnFailure(const MVK_BackendResponseVo& response, bool, bool)
{
    MVK_BackendCommand::OnFailure(response, false, false);
}

} // namespace ostrel

#pragma once

#include "core/backend/MVK_BackendRequestVo.h"
#include "core/backend/MVK_BackendResponseVo.h"
#include "core/commands/MVK_Command.h"
#include "core/errors/MVK_BackendErrorResponseVo.h"
#include "platform/net/Multipart.h"

namespace ostrel {

/// The base of a command that sends one REST request and stays retained until the answer has been dealt with.
/// 401, 403 and 503 open the same dialogs for every command; all else goes to OnSuccess or OnFailure.
///
///     void MVK_ExampleCommand::Execute()
///     {
///         MVK_BackendCommand::Execute();
///         SendGet(FormatAddress("/example/{0}", MVK_SignalDataParser::Parse<QString>(data, 0)));
///     }
///
///     void MVK_ExampleCommand::OnSuccess(const MVK_BackendResponseVo& response)
///     {
///         const auto example = response.GetData<MVK_ExampleResponseVo>();
///         if (!example)
///             return OnUnreadableAnswer();
///         appSignals->SetExample.Dispatch(*example);
///         MVK_BackendCommand::OnSuccess(response);
///     }
class MVK_BackendCommand : public MVK_Command {
public:
    /// Retains the command. Subclasses call this first.
    void Execute() override;
    /// Fails the command.
    void OnCancel() override;

protected:
    void OnBackendResponse(const MVK_BackendResponseVo& response);
    /// Releases the command, so subclasses call it last.
    virtual void OnSuccess(const MVK_BackendResponseVo& response);
    /// Opens the retry dialog, whose second button is the help desk with `showQuitOnRetry` and else OnCancel.
    /// Without `shouldRetry`, or while a game is being played, it fails the command instead.
    virtual void OnFailure(const MVK_BackendResponseVo& response, bool shouldRetry, bool showQuitOnRetry);
    /// Takes the failure path for a success answer that is not what was asked for.
    void OnUnreadableAnswer();
    /// The error record of a failure. None of its tests holds when the body is no such record.
    static MVK_BackendErrorResponseVo RefusalOf(const MVK_BackendResponseVo& response);

    /// A request is authorized and has 15 seconds, unless its record's envelope says otherwise.
    void SendGet(const QString& endpoint);
    void SendPost(const QString& endpoint, const MVK_BackendRequestVo& record);
    void SendPut(const QString& endpoint, const MVK_BackendRequestVo& record);
    void SendForm(const QString& endpoint, const MVK_BackendRequestVo& record, const QList<FormSection>& sections);
    /// Sends `body` as it is.
    void Send(MVK_RequestMethod method, const QString& endpoint, const QString& body = {},
              const MVK_BackendRequestVo& envelope = {});
    /// Sends the last request again. Nothing is sent twice unless a subclass asks for it, as a rule in OnRetry.
    void Resend();

private:
    MVK_BackendRequestVo lastRequest;
    std::optional<QList<FormSection>> lastForm;
};

/// A REST command that is safe to repeat. Its retry dialog sends the request again, or gives up through OnCancel.
class MVK_RetryOrCancelCommand : public MVK_BackendCommand {
public:
    void OnRetry() override;

protected:
    void OnFailure(const MVK_BackendResponseVo& response, bool shouldRetry, bool showQuitOnRetry) override;
};

/// A REST command whose failure the player need not hear of.
class MVK_QuietBackendCommand : public MVK_BackendCommand {
protected:
    void OnFailure(const MVK_BackendResponseVo& response, bool shouldRetry, bool showQuitOnRetry) override;
};

} // namespace ostrel

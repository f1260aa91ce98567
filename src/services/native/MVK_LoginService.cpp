#include "services/native/MVK_LoginService.h"

#include "core/logging/MVK_Debug.h"
#include "core/scheduling/MVK_MainThreadDispatcher.h"
#include "platform/text/Format.h"
#include "services/native/NativeModules.h"

#include <QRegularExpression>

namespace ostrel::services {

namespace {

constexpr int NoHintStatus = 0;

/// The list is emptied first, so a callback may ask again.
void AnswerAll(QList<MVK_ILoginService::TextCallback>& callbacks, const QString& text)
{
    for (const auto& callback : std::exchange(callbacks, {})) {
        if (callback)
            callback(text);
    }
}

} // namespace

MVK_MobileNumberListener::MVK_MobileNumberListener(Weak<MVK_LoginService> service)
    : NativeObject(NativeModules::MobileNumberListener)
{
    Define("onResult", [service](const NativeArguments& arguments) {
        MVK_MainThreadDispatcher::Instance().Enqueue([service, arguments] {
            if (service)
                service->OnMobileNumberReceived(arguments.value(0).Text(), arguments.value(1).As<int>());
        });
    });
}

MVK_OtpListener::MVK_OtpListener(MVK_ILoginService& service)
    : NativeObject(NativeModules::OtpReceiver)
    , service(service)
{
    Define("OnOtpReceiveSuccess",
           [this](const NativeArguments& arguments) { OnOtpReceiveSuccess(arguments.value(0).Text()); });
    Define("OnOtpReceiveError", [this](const NativeArguments&) { OnOtpReceiveError(); });
}

void MVK_OtpListener::OnOtpReceiveSuccess(const QString& message)
{
    MVK_Debug::Log("<MVK_OtpListener/OnOtpReceiveSuccess>");
    service.OnOtpReceived(message);
}

void MVK_OtpListener::OnOtpReceiveError()
{
    MVK_Debug::Log("<MVK_OtpListener/OnOtpReceiveError>");
    service.OnOtpReceived({});
}

void MVK_LoginService::Initialize(bool enableLogs)
{
    Attempt("Initialize", [&] {
        loginActivity = ModuleInstance(NativeModules::Login);
        Present(loginActivity).Call("setActivity", {Activity()});
        otpListener = std::make_shared<MVK_OtpListener>(*this);
        device->Bridge().SetReceiver(NativeModules::OtpReceiver, otpListener);
        if (enableLogs) {
            device->Bridge().Class(NativeModules::LoginConstants)->Set("enableLog", true);
            PrintAppSignatures();
        }
    });
}

void MVK_LoginService::PrintAppSignatures()
{
    CallModule("PrintAppSignatures", "GetAppSignatures");
}

void MVK_LoginService::RequestMobileNumber(TextCallback callback)
{
    mobileNumberCallback.append(std::move(callback));
    const NativeRef listener = std::make_shared<MVK_MobileNumberListener>(this);
    // The number field stays read-only until it has an answer, so there must always be one.
    if (!CallModule("RequestMobileNumber", "RequestMobileNoHint", {listener}))
        Schedule(0, [this] { OnMobileNumberReceived("", NoHintStatus); });
}

void MVK_LoginService::OnMobileNumberReceived(const QString& mobileNumber, int status)
{
    MVK_Debug::Log(
        Format("<MVK_LoginService/OnMobileNumberReceived> MobileNumber: {0}, Status: {1}", mobileNumber, status));
    AnswerAll(mobileNumberCallback, mobileNumber);
}

void MVK_LoginService::BindOtpListener(TextCallback callback)
{
    otpCallback.append(std::move(callback));
    CallModule("BindOtpListener", "StartListening");
}

void MVK_LoginService::UnbindOtpListener()
{
    otpCallback.clear();
    CallModule("UnbindOtpListener", "StopListening");
}

void MVK_LoginService::OnOtpReceived(const QString& otp)
{
    MVK_Debug::Log("<MVK_LoginService/OnOtpReceived>");
    static const QRegularExpression SixDigits("([0-9]{6})");
    if (const auto match = SixDigits.match(otp); match.hasMatch())
        AnswerAll(otpCallback, match.captured());
}

bool MVK_LoginService::CallModule(const char* operation, const QString& member, const NativeArguments& arguments)
{
    if (!loginActivity) {
        MVK_Debug::LogError(Tag(operation) + " 'loginActivity' is null.");
        return false;
    }
    return Attempt(operation, [&] {
        loginActivity->Call(member, arguments);
        MVK_Debug::Log(Tag(operation));
    });
}

} // namespace ostrel::services

#pragma once

#include "core/services/MVK_ILoginService.h"
#include "services/native/DeviceService.h"

namespace ostrel::services {

class MVK_LoginService;

/// Takes the hint's answer, on the module's thread, to the service on the frame thread.
class MVK_MobileNumberListener : public NativeObject {
public:
    explicit MVK_MobileNumberListener(Weak<MVK_LoginService> service);
};

/// The object to which the module sends the text message, by name.
class MVK_OtpListener : public NativeObject {
public:
    explicit MVK_OtpListener(MVK_ILoginService& service);

    void OnOtpReceiveSuccess(const QString& message);
    void OnOtpReceiveError();

private:
    MVK_ILoginService& service;
};

class MVK_LoginService : public MVK_ILoginService, public DeviceService {
public:
    void Initialize(bool enableLogs) override;
    void PrintAppSignatures() override;
    void RequestMobileNumber(TextCallback callback) override;
    void OnMobileNumberReceived(const QString& mobileNumber, int status) override;
    void BindOtpListener(TextCallback callback) override;
    void UnbindOtpListener() override;
    void OnOtpReceived(const QString& otp) override;

private:
    /// Logs the outcome under `operation`, and returns whether the module took the call.
    bool CallModule(const char* operation, const QString& member, const NativeArguments& arguments = {});

    NativeRef loginActivity;
    std::shared_ptr<MVK_OtpListener> otpListener;
    QList<TextCallback> mobileNumberCallback;
    QList<TextCallback> otpCallback;
};

} // namespace ostrel::services

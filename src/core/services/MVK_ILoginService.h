#pragma once

#include <QString>
#include <functional>

namespace ostrel {

/// The phone-number hint and the reader of the one-time password's message.
class MVK_ILoginService {
public:
    using TextCallback = std::function<void(const QString&)>;

    virtual ~MVK_ILoginService() = default;

    virtual void Initialize(bool enableLogs) = 0;
    virtual void PrintAppSignatures() = 0;

    /// Always answers, in a later frame: with an empty number when the hint is cancelled or the device has none.
    virtual void RequestMobileNumber(TextCallback callback) = 0;
    virtual void OnMobileNumberReceived(const QString& mobileNumber, int status) = 0;

    /// The callback receives the six digits once, if a message with a code arrives before `UnbindOtpListener`.
    virtual void BindOtpListener(TextCallback callback) = 0;
    virtual void UnbindOtpListener() = 0;
    virtual void OnOtpReceived(const QString& otp) = 0;
};

} // namespace ostrel

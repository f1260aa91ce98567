#pragma once

#include "core/backend/MVK_BackendRequestVo.h"
#include "core/backend/MVK_BackendResponseVo.h"
#include "platform/net/Multipart.h"

namespace ostrel {

/// The REST client. Whatever becomes of a request, its `responseCallback` is called exactly once, and never inside
/// `SendRequest`. Nothing is retried.
class MVK_IBackendService {
public:
    virtual ~MVK_IBackendService() = default;

    virtual void Initialize(const QString& apiUrl, bool isMaintenanceBypass, const QString& maintenanceBypassKey) = 0;
    /// Sends `request.data` as the body, and takes the callback out of the envelope.
    virtual void SendRequest(MVK_BackendRequestVo& request) = 0;
    /// The same with a multipart form as the body.
    virtual void SendRequest(MVK_BackendRequestVo& request, const QList<FormSection>& sections) = 0;
};

} // namespace ostrel

#pragma once

#include "core/backend/MVK_BackendConstants.h"
#include "core/backend/MVK_BackendEnums.h"
#include "platform/json/JsonFields.h"

#include <functional>

namespace ostrel {

struct MVK_BackendResponseVo;

/// The envelope of a REST request, and the base of every request record. None of its own members appear in JSON.
/// A signal names the record's own type, since a copy made as this base has only `data` for a body.
struct MVK_BackendRequestVo {
    MVK_RequestType requestType = MVK_RequestType::Authorized;
    MVK_RequestMethod requestMethod = MVK_RequestMethod::POST;
    /// Path and query behind the REST address.
    QString endpoint;
    QString contentType = MVK_ContentTypes::JSON;
    /// The body; as a rule `ToJson()`.
    QString data;
    /// Seconds for the whole exchange.
    int timeout = 15;
    /// Logs the exchange, while debug logs are on.
    bool enableDebug = false;
    /// Called once. Sending takes it out of the envelope, so a retry sets it again.
    std::function<void(const MVK_BackendResponseVo&)> responseCallback;

    virtual ~MVK_BackendRequestVo() = default;

    virtual void Fields(JsonFields&) { }
    /// The record's fields as JSON.
    virtual QString ToJson() const { return ostrel::ToJson(*this); }
};

} // namespace ostrel

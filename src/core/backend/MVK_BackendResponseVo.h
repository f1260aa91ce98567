#pragma once

#include "core/backend/MVK_BackendConstants.h"
#include "platform/json/JsonFields.h"

#include <typeinfo>

namespace ostrel {

/// The envelope of a REST answer, and the base of every response record. None of its own members appear in JSON.
struct MVK_BackendResponseVo {
    /// The error of an answer that arrived but cannot be read, also for its length.
    static inline const QString Unreadable = "The answer could not be read";

    /// The body, also of an error answer.
    QString data;
    /// What went wrong; empty for a whole answer with a status below 400.
    QString error;
    /// The HTTP status; 0 when no answer arrived.
    int status = 0;

    virtual ~MVK_BackendResponseVo() = default;

    virtual void Fields(JsonFields&) { }

    MVK_BackendResponseVo& SetData(const QString& text);
    MVK_BackendResponseVo& SetError(const QString& text);
    MVK_BackendResponseVo& SetStatus(int code);
    const QString& GetError() const { return error; }
    int GetStatus() const { return status; }

    bool IsSuccess() const { return status == MVK_ResponseStatus::OKAY || status == MVK_ResponseStatus::CREATED; }
    bool IsBadRequest() const { return status == MVK_ResponseStatus::BAD_REQUEST; }
    bool IsUnauthorized() const { return status == MVK_ResponseStatus::UNAUTHORIZED; }
    bool IsPaymentRequired() const { return status == MVK_ResponseStatus::PAYMENT_REQUIRED; }
    bool IsForbidden() const { return status == MVK_ResponseStatus::FORBIDDEN; }
    bool IsNotFound() const { return status == MVK_ResponseStatus::NOT_FOUND; }
    bool IsInternalServerError() const { return status == MVK_ResponseStatus::INTERNAL_SERVER_ERROR; }
    bool IsBadGateway() const { return status == MVK_ResponseStatus::BAD_GATEWAY; }
    bool IsServiceUnavailable() const { return status == MVK_ResponseStatus::SERVICE_UNAVAILABLE; }

    /// A record's fields as JSON. A plain envelope gives its body, or with `considerError` its error when it has none.
    QString ToJson(bool considerError = false) const;

    /// The body read as a record or a list. An empty or unreadable body is logged and gives nothing.
    template <class T>
    std::optional<T> GetData() const
    {
        if (!HasDataFor(typeid(T)))
            return std::nullopt;
        try {
            T record = FromJson<T>(data);
            if constexpr (std::is_base_of_v<MVK_BackendResponseVo, T>)
                static_cast<MVK_BackendResponseVo&>(record).status = status;
            return record;
        } catch (const JsonError& failure) {
            LogUnreadable(typeid(T), failure);
            return std::nullopt;
        }
    }

private:
    bool HasDataFor(const std::type_info& type) const;
    static void LogUnreadable(const std::type_info& type, const JsonError& failure);
};

} // namespace ostrel

#include "core/backend/MVK_BackendResponseVo.h"

#include "core/logging/MVK_Debug.h"
#include "platform/signals/Lifetime.h"

namespace ostrel {

MVK_BackendResponseVo& MVK_BackendResponseVo::SetData(const QString& text)
{
    data = text;
    return *this;
}

MVK_BackendResponseVo& MVK_BackendResponseVo::SetError(const QString& text)
{
    error = text;
    return *this;
}

MVK_BackendResponseVo& MVK_BackendResponseVo::SetStatus(int code)
{
    status = code;
    return *this;
}

QString MVK_BackendResponseVo::ToJson(bool considerError) const
{
    if (typeid(*this) != typeid(MVK_BackendResponseVo))
        return ostrel::ToJson(*this);
    return data.isEmpty() && considerError ? error : data;
}

bool MVK_BackendResponseVo::HasDataFor(const std::type_info& type) const
{
    if (data.isEmpty())
        MVK_Debug::LogWarningFormat("<{0}/GetData> Ignoring this as 'data' is null or empty.", ShortClassName(type));
    return !data.isEmpty();
}

void MVK_BackendResponseVo::LogUnreadable(const std::type_info& type, const JsonError& failure)
{
    MVK_Debug::LogErrorFormat("<{0}/GetData> Exception: {1}", ShortClassName(type), failure.what());
}

} // namespace ostrel

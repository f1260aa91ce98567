#pragma once

#include "core/logging/MVK_Debug.h"
#include "core/socket/MVK_SocketVo.h"

namespace ostrel {

/// An event's payload as a record or a list. An unreadable one is logged and gives nothing.
template <class T>
std::optional<T> ReadEvent(const MVK_SocketVo& event)
{
    try {
        return event.GetData<T>();
    } catch (const JsonError& failure) {
        const std::string type(TypeName<T>());
        MVK_Debug::LogErrorFormat("<ReadEvent/{0}> Unreadable {1}: {2}", event.socketID, type, failure.what());
        return std::nullopt;
    }
}

} // namespace ostrel

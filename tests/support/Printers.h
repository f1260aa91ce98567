#pragma once

#include "platform/json/Json.h"

#include <ostream>

// How GoogleTest shows these in a failure; it would otherwise list their bytes.

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace ostrel {

inline void PrintTo(const Json& json, std::ostream* out)
{
    *out << json.Dump().toStdString();
}

} // namespace ostrel

/*
 * Turns type information into short class names and throws the error for an empty Weak that is
 * used.
 */
#include "platform/signals/Lifetime.h"

#include <QString>
#include <cxxabi.h>
#include <stdexcept>

namespace ostrel {

QString ShortClassName(const std::type_info& type)
{
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    // Everything from the first '<' goes, then all up to the last colon: ostrel::Signal<int> gives
    // Signal.
    return QString::fromUtf8(name ? name.get() : type.name()).section(u'<', 0, 0).section(u':', -1);
}

void ThrowNullReference(std::string_view type)
{
    throw std::logic_error("Use of an empty reference to " + std::string(type));
}

} // namespace ostrel

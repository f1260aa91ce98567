#pragma once

#include <any>
#include <cstddef>
#include <type_traits>
#include <vector>

/// Reads the values of the signal that triggered a command.
namespace ostrel::MVK_SignalDataParser {

/// The value at `index` of a command's `data`. A signal without values gives T's default, which lets one command serve
/// both a signal with a payload and a sequence without one.
/// Throws std::out_of_range for an index that the signal does not have, and std::bad_any_cast for another type.
template <typename T>
T Parse(const std::vector<std::any>& data, std::size_t index)
{
    if (data.empty())
        return T();
    const std::any& value = data.at(index);
    if (!value.has_value() && std::is_class_v<T>)
        return T();
    return std::any_cast<T>(value);
}

} // namespace ostrel::MVK_SignalDataParser

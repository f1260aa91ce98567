#pragma once

namespace ostrel {

enum class MVK_RequestType { Authorized, Unauthorized };
/// Sent as the enumerator's name.
enum class MVK_RequestMethod { GET, POST, PUT, DELETE, HEAD, PATCH };

} // namespace ostrel

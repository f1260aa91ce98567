#pragma once

#include "core/socket/ReadEvent.h"

namespace ostrel::games {

using ostrel::ReadEvent;

} // namespace ostrel::games

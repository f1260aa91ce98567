#include "core/backend/MVK_MetaVo.h"

#include <algorithm>
#include <limits>

namespace ostrel {

MVK_MetaVo::MVK_MetaVo(int limit)
    : limit(limit)
{
}

bool MVK_MetaVo::CanContinue()
{
    // These come from the server. Without a step forward the same page would be asked for for ever.
    if (limit <= 0 || skip < 0)
        return false;
    skip += std::min(limit, std::numeric_limits<int>::max() - skip);
    if (skip >= totalCount)
        return false;
    limit = std::min(limit, totalCount - skip);
    return true;
}

} // namespace ostrel

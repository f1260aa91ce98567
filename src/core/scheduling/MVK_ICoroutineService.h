#pragma once

#include "platform/signals/Owner.h"

namespace ostrel {

/// A host of routines and delayed actions that outlive whoever started them. Such an action captures values and
/// services; one that needs a view or a mediator is wrapped in that object's `Guard`.
class MVK_CoroutineObject : public Owner { };

class MVK_ICoroutineService {
public:
    virtual ~MVK_ICoroutineService() = default;

    MVK_CoroutineObject App;
    /// Closing a game stops everything on this one.
    MVK_CoroutineObject Game;
};

} // namespace ostrel

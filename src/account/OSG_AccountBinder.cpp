#include "account/OSG_AccountBinder.h"

#include "platform/injection/Context.h"

namespace ostrel::account {

void OSG_AccountBinder::BindViews(MediationBinder&) { }

} // namespace ostrel::account

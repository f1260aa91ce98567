#include "core/build/MVK_Constants.h"

namespace ostrel::MVK_Constants {

bool IS_PRO_VERSION = true;
bool IS_GLOBALLY_AVAILABLE = true;
bool IS_UPDATE_AVAILABLE = false;
QString APP_VERSION;
int APP_VERSION_CODE = 0;

QString CURRENCY_SYMBOL()
{
    return IS_GLOBALLY_AVAILABLE ? QStringLiteral("<sprite=0>") : RupeeSymbol;
}

void Reset()
{
    IS_PRO_VERSION = true;
    IS_GLOBALLY_AVAILABLE = true;
}

} // namespace ostrel::MVK_Constants

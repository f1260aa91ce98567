/*
 * Turns a status word into text for the player, escaped as markup: a known word is translated,
 * another is shown with its first letter in upper case.
 */
#include "account/orders/StatusName.h"

#include "core/services/MVK_ILocalizationService.h"
#include "platform/text/Markup.h"

#include <QHash>

namespace ostrel::account {

QString StatusName(const MVK_ILocalizationService& texts, const QString& status)
{
    static const QHash<QString, QString> keys{{"processing", "Status_506"}, {"pending", "Status_507"},
                                              {"success", "Status_508"},    {"failed", "Status_509"},
                                              {"refund", "Status_510"},     {"manualReview", "Status_511"}};
    // The lookup is case-sensitive and gives an empty key for an unknown word. "onHold" is
    // therefore shown as "OnHold", and an empty status stays empty.
    const QString key = keys.value(status);
    return Markup::Escape(key.isEmpty() ? status.left(1).toUpper() + status.mid(1) : texts.GetText(key));
}

} // namespace ostrel::account

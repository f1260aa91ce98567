#include "games/common/chat/QuickMessages.h"

#include "core/services/MVK_ILocalizationService.h"

#include <QHash>

namespace ostrel::games {

QString QuickMessageText(const MVK_ILocalizationService& texts, const QString& message)
{
    // The configuration's messages, each with the key of its words.
    static const QHash<QString, QString> keys{
        {"Hello!", "QuickChat_001"},     {"Good luck!", "QuickChat_002"}, {"Well played!", "QuickChat_003"},
        {"Nice move!", "QuickChat_004"}, {"Oh no!", "QuickChat_005"},     {"Play fast!", "QuickChat_006"},
        {"So close!", "QuickChat_007"},  {"Good game!", "QuickChat_008"},
    };
    const auto key = keys.find(message.trimmed());
    return key == keys.end() ? message : texts.GetText(*key);
}

} // namespace ostrel::games

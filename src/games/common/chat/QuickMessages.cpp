/*
 * Finds the words of a quick message in the player's language, by a fixed table from the English
 * text to a localization key. The table is built once, at the first call.
 */
#include "games/common/chat/QuickMessages.h"

#include "core/services/MVK_ILocalizationService.h"

#include <QHash>

namespace ostrel::games {

QString QuickMessageText(const MVK_ILocalizationService& texts, const QString& message)
{
    // The messages of the games' configurations, each with the key of its words.
    static const QHash<QString, QString> keys{
        {"Hello!", "QuickChat_001"},       {"Good luck!", "QuickChat_002"},  {"Well played!", "QuickChat_003"},
        {"Nice move!", "QuickChat_004"},   {"Oh no!", "QuickChat_005"},      {"Play fast!", "QuickChat_006"},
        {"So close!", "QuickChat_007"},    {"Good game!", "QuickChat_008"},  {"Nice call!", "QuickChat_009"},
        {"What a shot!", "QuickChat_010"}, {"Howzat!", "QuickChat_011"},     {"Well bowled!", "QuickChat_012"},
        {"Nice cards!", "QuickChat_013"},  {"Nice climb!", "QuickChat_014"}, {"Oh no, a snake!", "QuickChat_015"},
        {"Nice hand!", "QuickChat_016"},   {"Pack it in!", "QuickChat_017"},
    };
    // Spaces around the text do not matter, but its case does: " Hello! " is found and "hello!" is
    // not. An unknown message goes back untrimmed.
    const auto key = keys.find(message.trimmed());
    return key == keys.end() ? message : texts.GetText(*key);
}

} // namespace ostrel::games

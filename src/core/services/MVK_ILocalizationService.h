#pragma once

#include "platform/signals/Signal.h"

#include <QString>

namespace ostrel {

class Label;

namespace MVK_LocalizationEnums {
/// The values are stored in the preferences.
enum class Language { english = 0, hindi = 1 };
} // namespace MVK_LocalizationEnums

/// The texts of the application and of the loaded game, by key, in the player's language.
class MVK_ILocalizationService {
public:
    /// Raised once the new texts are in place. A label with a `key` follows by itself; composed texts listen here.
    Signal<> OnSwitchLanguage;

    virtual ~MVK_ILocalizationService() = default;

    virtual MVK_LocalizationEnums::Language CurrentLanguage() const = 0;
    /// Only stores the choice; SwitchLanguage also applies it.
    virtual void SetCurrentLanguage(MVK_LocalizationEnums::Language language) = 0;

    virtual void Initialize() = 0;
    virtual void LoadGameJson(const QString& gameId) = 0;
    virtual void UnloadGameJson() = 0;
    virtual void SwitchLanguage(MVK_LocalizationEnums::Language language) = 0;

    /// Shows the text of a key, or a finished text, in the language's font.
    virtual void LocalizeText(Label* textAsset, const QString& text, bool isKey = true) = 0;
    /// The key itself when there is no such text.
    virtual QString GetText(const QString& key) const = 0;
    /// Adapts the punctuation of a number or an amount to the language's font.
    virtual QString LocalizeNumber(const QString& text) const = 0;
};

} // namespace ostrel

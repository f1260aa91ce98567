#pragma once

#include <QString>

namespace ostrel {

/// Cleans player names.
class MVK_IProfanityService {
public:
    struct Result {
        QString name;
        bool changed = false;
    };

    virtual ~MVK_IProfanityService() = default;

    /// Builds the word list anew, from the built-in file and the downloaded one.
    virtual void Initialize() = 0;
    /// Removes every bad word, also from inside longer words, and capitalises the first letter.
    virtual Result CheckForProfanity(const QString& name) const = 0;
};

} // namespace ostrel

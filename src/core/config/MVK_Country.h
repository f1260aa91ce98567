#pragma once

#include <QStringList>
#include <QUrl>

namespace ostrel {

class JsonFields;

struct MVK_Country {
    QString name; ///< In English.
    QString countryCode; ///< Two letters, in lower case.
    QString dialingCode; ///< Without a plus sign.
    QString mobileNumberLength;
    QString cashBundles; ///< Comma-separated amounts that the deposit popup offers.
    QString coinBundles; ///< Likewise for the coin purchase.
    QStringList states;
    QStringList restrictedStates; ///< Where playing for money is not allowed.

    /// Fills in what is absent for a country known by its name, and takes the restricted states out of `states`.
    void Initialize();
    /// The flag's picture; empty when there is none for `countryCode`.
    QUrl GetFlagSprite() const;

    void Fields(JsonFields& f);
};

} // namespace ostrel

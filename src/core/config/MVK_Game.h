#pragma once

#include "core/config/MVK_Assets.h"

namespace ostrel {

class Device;

/// A game of the home screen.
struct MVK_Game {
    QString id; ///< One of MVK_GameIDs.
    QString name;
    QString tag; ///< Status words; see `GetTag`.
    QString config; ///< The address of the game's own configuration.
    QString category; ///< The editions and platforms that show the game.
    QString countries = "";
    QString featuredCountries = "";
    MVK_Assets assets;

    bool HasCategory(const QStringList& categories) const;
    bool IsFeatured(const QString& countryCode) const;
    /// The status text for this edition: of "a,b" the base edition gets "a" and the pro edition "b".
    QString GetTag() const;
    /// Why the game cannot be launched; empty when it can.
    QString LaunchRefusal() const;
    /// Shows the refusal, if there is one, as a toast.
    bool CanLaunch(Device& device) const;

    void Fields(JsonFields& f);
};

} // namespace ostrel

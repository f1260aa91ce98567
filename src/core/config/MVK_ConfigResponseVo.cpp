/*
 * Completes the configuration after it has been read and looks up countries and games in it.
 * Fields fills the members, then Initialize derives what the document left out, and lookups should
 * follow both. Results are copies, so changing one leaves the configuration as it was.
 */
#include "core/config/MVK_ConfigResponseVo.h"

#include "core/config/Tags.h"

namespace ostrel {
namespace {

bool IsInThisBuild(const MVK_Game& game)
{
    return game.HasCategory({Tags::Edition(), Tags::Platform});
}

} // namespace

void MVK_ConfigResponseVo::Initialize()
{
    onlineUsersCount.Initialize();
    versions.Initialize();
    // By reference, since Initialize changes the stored country. Dialing codes filled in here can
    // then be found by GetCountryByDialingCode.
    for (MVK_Country& country : countries)
        country.Initialize();
    // Set last, so the flag is never true while a part is still unprepared.
    isInitialized = true;
}

std::optional<MVK_Country> MVK_ConfigResponseVo::GetCountryByDialingCode(const QString& dialingCode) const
{
    for (const MVK_Country& country : countries) {
        // Two absent codes are no match, although QString calls them equal.
        if (!country.dialingCode.isNull() && !dialingCode.isNull() && country.dialingCode == dialingCode)
            return country;
    }
    return std::nullopt;
}

QList<MVK_Game> MVK_ConfigResponseVo::GetGamesByCountryAndCategory(const QString& countryCode, const QString& tag) const
{
    const bool wantsFeatured = tag == "popular";
    QList<MVK_Game> section;
    for (const MVK_Game& game : games) {
        // Featuring is decided per country, so a game may be popular in one and ordinary in
        // another, but never in both sections of the same country.
        if (game.countries.contains(countryCode) && IsInThisBuild(game)
            && game.IsFeatured(countryCode) == wantsFeatured)
            section.append(game);
    }
    return section;
}

std::optional<MVK_Game> MVK_ConfigResponseVo::GetGameByID(const QString& gameID) const
{
    for (const MVK_Game& game : games) {
        // An entry for another build doesn't end the search, so a later one with the same id can
        // still be found.
        if (game.id.compare(gameID, Qt::CaseInsensitive) == 0 && IsInThisBuild(game))
            return game;
    }
    return std::nullopt;
}

void MVK_ConfigResponseVo::Fields(JsonFields& f)
{
    f("underMaintenance", underMaintenance)("payments", payments)("limits", limits)("freeGames", freeGames);
    f("commissions", commissions)("bonuses", bonuses)("versions", versions)("securityChecks", securityChecks);
    f("reviews", reviews)("support", support)("builds", builds)("assets", assets);
    f("onlineUsersCount", onlineUsersCount)("features", features)("learnings", learnings);
    f("blockedDevices", blockedDevices)("countries", countries)("games", games);
}

} // namespace ostrel

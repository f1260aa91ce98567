#pragma once

#include <QString>
#include <optional>

namespace ostrel::games {

/// What narrows a list of tournaments. The default one lets all through.
struct TournamentFilter {
    struct FeeRange {
        int least = 0;
        int most = 0;

        bool operator==(const FeeRange&) const = default;
    };

    std::optional<FeeRange> fee;
    int playersPerGame = 0;
    /// "single" or "multi".
    QString winnerCount;

    bool operator==(const TournamentFilter&) const = default;
    bool IsEmpty() const { return *this == TournamentFilter(); }
    /// The end of a query: "&minJoinFee=1&maxJoinFee=10&winnerCount=multi".
    QString Query() const;
};

} // namespace ostrel::games

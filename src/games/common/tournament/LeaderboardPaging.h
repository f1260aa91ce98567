#pragma once

namespace ostrel::games {

/// How far one list of a tournament's leaderboard has been fetched.
struct LeaderboardPaging {
    static constexpr int PageSize = 50;

    bool HasNextPage = true;
    bool isLoading = false;

    /// At the end of the list: whether to ask for a page, which then counts as loading. A list that looks complete is
    /// asked for once more, since it may have grown.
    bool BeginNextPage(int held, int total)
    {
        if (!HasNextPage || isLoading)
            return false;
        HasNextPage = held < total;
        isLoading = true;
        return true;
    }
};

} // namespace ostrel::games

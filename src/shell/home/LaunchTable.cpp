/*
 * Holds the fixed table of launchable games and looks a game up by its identifier. The home screen
 * uses it both to recognise links that name a game and to find the lobby and colours.
 */
#include "shell/home/LaunchTable.h"

#include "core/build/MVK_Constants.h"

namespace ostrel::shell {

const LaunchEntry* FindLaunchEntry(const QString& gameId)
{
    using namespace MVK_GameIDs;
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // returned pointer.
    static const LaunchEntry table[] = {
        {LUDO, "KDO_LobbyScreen_Bundle", "Game_001", "#183F8A"},
        {TRESKO, "QX_LobbyScreen_Bundle", "Game_002", "#8A1818"},
        {CALLBREAK, "CB_LobbyScreen_Bundle", "Game_003", "#6A5EAE"},
        {SNAKES_AND_LADDERS, "SNL_LobbyScreen_Bundle", "Game_004", "#2A727D"},
        {MEGA_LUDO, "MT_LobbyScreen_Bundle", "Game_006", "#183F8A"},
        {RUMMY, "MYO_LobbyScreen_Bundle", "Game_007", "#218A18"},
        {JINSOR, "JNS_LobbyScreen_Bundle", "Game_008", "#52294C"},
        {HAND_CRICKET, "HC_LobbyScreen_Bundle", "Game_009", "#395FAA"},
        {CRICKET, "", CRICKET, "#183F8A"},
    };
    for (const LaunchEntry& entry : table) {
        if (entry.gameId.compare(gameId, Qt::CaseInsensitive) == 0)
            return &entry;
    }
    return nullptr;
}

} // namespace ostrel::shell

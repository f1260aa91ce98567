#pragma once

#include "core/panels/MVK_PanelView.h"
#include "games/ludo/search/KDO_JoinWaitingUser.h"
#include "games/ludo/tournament/rounds/KDO_RoundBannerView.h"

namespace ostrel {
struct MVK_PlayerInfoVo;
}

namespace ostrel::ludo {

struct KDO_TournamentDataVo;

/// A round has been announced: its table fills while the time to its start runs out.
class KDO_TournamentRoundWaitingScreenView : public MVK_PanelView {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(ostrel::ludo::KDO_RoundBannerView, banner)
    SCENE_REF(ostrel::Label, playersCountText)
    SCENE_REF(ostrel::Label, totalPlayersCountText)
    SCENE_REF(ostrel::Label, startAtText)
    SCENE_REF(ostrel::Label, bottomText)
    /// The four seats; the first is the player's own.
    SCENE_LIST(ostrel::ludo::KDO_JoinWaitingUser, users)

public:
    /// Also lays the table for two or for four, with every seat searching.
    void SetCardData(const KDO_TournamentDataVo& tournament);
    /// A seat that the table lacks is skipped.
    void SetSeat(int index, const MVK_PlayerInfoVo& player);
    void SetCountDownTimer(double remaining);
};

} // namespace ostrel::ludo

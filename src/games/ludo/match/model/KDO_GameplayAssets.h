#pragma once

#include "games/common/board/seat/TurnTimer.h"
#include "games/ludo/match/model/KDO_PawnColors.h"
#include "platform/bundles/ContentBundle.h"

namespace ostrel::ludo {

/// Ludo's sounds and art: the clips that its lobby loads, the colours of a draining turn and the pawns' pictures.
struct KDO_GameplayAssets {
    using PawnColorsSprite = KDO_PawnColors;

    static QList<AudioClip> AudioClips() { return ContentBundle::AudioClips("ludo"); }
    /// The colour of a turn's ring when `elapsedShare` of it has passed; the board's seats draw it so.
    static QColor ColorGradient(double elapsedShare) { return games::TimerColor(elapsedShare); }
};

} // namespace ostrel::ludo

#pragma once

#include <QString>

namespace ostrel::games {

/// Builds the panel that a game's scene opens as it ends out of sight while the game plays, so that the end takes
/// this copy instead of building the panel in the frame of the last event. The copy goes with the scene.
void BuildAhead(const QString& panel);

} // namespace ostrel::games

#pragma once

#include <QString>

class QObject;

namespace ostrel::games {

/// Builds the panel that a game's scene opens as it ends out of sight while the game plays, so that the end takes
/// this copy instead of building the panel in the frame of the last event. The copy goes with the scene, and with
/// `owner` (the screen that plays the game) when that goes before the end: a copy left over from a game that was
/// quit would outlive the game's texts.
void BuildAhead(const QString& panel, QObject* owner = nullptr);

} // namespace ostrel::games

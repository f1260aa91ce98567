#pragma once

#include "games/tresko/match/protocol/TRO_TableRecords.h"

#include <QColor>

namespace ostrel::tresko {

// The texts and colours of a seat. Names and hand categories come from the server, so they are escaped here.

/// The name over the stack.
QString PlayerInfoText(const MVK_PlayerInfoVo& info, const QString& formattedAmount);
/// The hand's name over its three ranks; empty without three cards.
QString WinnerInfoText(const std::optional<TRO_PlayerCardsInfoVo>& hand);
/// The key of a seat's state label, or none when the state is shown as it is.
QString StateKey(const QString& state, bool isActive);

/// The turn ring's colour by the share of the turn that has gone: green, then yellow, then red.
QColor TurnRingColor(double elapsedShare);
/// Whole seconds left, as a countdown shows them.
int SecondsShown(double secondsLeft);

} // namespace ostrel::tresko

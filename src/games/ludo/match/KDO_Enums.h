#pragma once

#include "games/common/gameplay/GameplayModel.h"

#include <QString>
#include <optional>

namespace ostrel::ludo {

enum class KDO_GameMode { classic, quick, tournament, furious4 };
/// What the turn waits for.
using KDO_GameState = games::TurnState;
enum class KDO_PlayerColors { Blue, Red, Yellow, Green };
/// The lobby's filter of modes.
enum class KDO_TableType { Classic, Quick, Furious4, Tournament, All };

QString NameOf(KDO_GameMode mode);
QString NameOf(KDO_PlayerColors color);
QString NameOf(KDO_TableType type);

/// The mode of exactly this name. No name means quick; so does an unknown one, which is logged.
KDO_GameMode ToGameMode(const QString& name);
/// A colour by its name or its number.
std::optional<KDO_PlayerColors> ParsePlayerColor(const QString& text);

} // namespace ostrel::ludo

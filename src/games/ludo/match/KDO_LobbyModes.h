#pragma once

#include "games/ludo/match/config/KDO_ConfigResponseVo.h"

namespace ostrel::ludo {

/// The modes that the lobby offers, in the order of its tabs.
QList<KDO_TableType> EnabledModes(const KDO_Features& features);
/// `chosen` while it is on offer, and else the best of those that are.
KDO_TableType ModeToShow(KDO_TableType chosen, const KDO_Features& features);
/// The key of a mode's name.
QString ModeKey(KDO_TableType mode);
QString ModeKey(KDO_GameMode mode);
/// How many sit down: "2", or "2 - 4".
QString PlayersText(const KDO_TableTypeVo& table);

/// The table that a link's element such as "ClassicJoin=10" names.
std::optional<KDO_TableTypeVo> FindLinkedTable(const QString& location, const QList<KDO_TableTypeVo>& tables);

} // namespace ostrel::ludo

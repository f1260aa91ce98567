/*
 * Works out which modes the lobby offers, which one to show, and how modes and tables appear in
 * text keys and links. EnabledModes turns the feature switches into an ordered list, and
 * ModeToShow picks from that list.
 */
#include "games/ludo/match/KDO_LobbyModes.h"

namespace ostrel::ludo {

using enum KDO_TableType;

QList<KDO_TableType> EnabledModes(const KDO_Features& features)
{
    // The order here is the order of the result. The All mode also needs amount selection to be
    // off.
    const std::pair<KDO_TableType, bool> switches[] = {
        {All, features.isAllModeEnabled && !features.isAmountSelectionEnabled},
        {Classic, features.isClassicModeEnabled},
        {Quick, features.isQuickModeEnabled},
        {Furious4, features.isFuriousModeEnabled},
        {Tournament, features.isTournamentModeEnabled},
    };
    QList<KDO_TableType> modes;
    for (const auto& [mode, isOn] : switches) {
        if (isOn)
            modes.append(mode);
    }
    return modes;
}

KDO_TableType ModeToShow(KDO_TableType chosen, const KDO_Features& features)
{
    const QList<KDO_TableType> enabled = EnabledModes(features);
    // The first enabled candidate wins, so a chosen mode that is switched off gives way to All,
    // then Quick. Tournament is returned even when nothing is enabled.
    for (const KDO_TableType mode : {chosen, All, Quick, Classic, Furious4}) {
        if (enabled.contains(mode))
            return mode;
    }
    return Tournament;
}

QString ModeKey(KDO_TableType mode)
{
    static const QStringList keys{"KDO_Lobby_001", "KDO_Lobby_002", "KDO_Lobby_003", "KDO_Lobby_004", "KDO_Lobby_501"};
    return keys.value(static_cast<int>(mode));
}

QString ModeKey(KDO_GameMode mode)
{
    // The enums number their modes differently: tournament is 2 in KDO_GameMode but 3 in
    // KDO_TableType, so a direct cast would fetch the key of Furious4.
    static const QList<KDO_TableType> types{Classic, Quick, Tournament, Furious4};
    return ModeKey(types.value(static_cast<int>(mode)));
}

QString PlayersText(const KDO_TableTypeVo& table)
{
    return table.maxPlayer < 3 ? "2" : "2 - " + QString::number(table.maxPlayer);
}

std::optional<KDO_TableTypeVo> FindLinkedTable(const QString& location, const QList<KDO_TableTypeVo>& tables)
{
    if (!location.contains("Join", Qt::CaseInsensitive))
        return std::nullopt;
    // "ClassicJoin=10" splits into "Classic" and "10". The amount is compared as text, so "10.0"
    // would not match.
    const QString type = location.section(u'=', 0, 0).remove("Join");
    const QString amount = location.section(u'=', -1);
    for (const KDO_TableTypeVo& table : tables) {
        if (table.tableType.compare(type, Qt::CaseInsensitive) == 0 && table.amount == amount)
            return table;
    }
    return std::nullopt;
}

} // namespace ostrel::ludo

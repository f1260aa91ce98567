/*
 * Converts the match's enums to text and back, using an enumerator's value as the index into a
 * list of names. NameOf gives an empty string for a value outside its list; the two parsers search
 * the same lists.
 */
#include "games/ludo/match/KDO_Enums.h"

#include "core/logging/MVK_Debug.h"

#include <QStringList>

namespace ostrel::ludo {

namespace {

// Each list has to keep its enum's order, because a plain cast picks the entry:
// KDO_TableType::Furious4 is 2 and reads the third name.
const QStringList ModeNames{"classic", "quick", "tournament", "furious4"};
const QStringList ColorNames{"Blue", "Red", "Yellow", "Green"};
const QStringList TableTypeNames{"Classic", "Quick", "Furious4", "Tournament", "All"};

} // namespace

QString NameOf(KDO_GameMode mode)
{
    return ModeNames.value(static_cast<int>(mode));
}

QString NameOf(KDO_PlayerColors color)
{
    return ColorNames.value(static_cast<int>(color));
}

QString NameOf(KDO_TableType type)
{
    return TableTypeNames.value(static_cast<int>(type));
}

KDO_GameMode ToGameMode(const QString& name)
{
    if (const auto index = ModeNames.indexOf(name); index >= 0)
        return static_cast<KDO_GameMode>(index);
    if (!name.isEmpty())
        MVK_Debug::LogErrorFormat("<KDO_GameMode> Unknown mode '{0}'", name);
    return KDO_GameMode::quick;
}

std::optional<KDO_PlayerColors> ParsePlayerColor(const QString& text)
{
    // A number wins over a name, so "2" and "Yellow" both give Yellow. An unknown name leaves -1,
    // which the range check rejects just as it does 4.
    const qsizetype index = ParseInt(text).value_or(ColorNames.indexOf(text));
    if (index < 0 || index >= ColorNames.size())
        return std::nullopt;
    return static_cast<KDO_PlayerColors>(index);
}

} // namespace ostrel::ludo

/*
 * Cuts each line at its first separator into two columns with equal line counts, or gives none.
 */
#include "games/common/tablekit/frame/DetailColumns.h"

#include <QStringList>

namespace ostrel::games {

std::optional<DetailColumns> DetailColumns::Split(const QString& text, const QString& separator)
{
    if (text.isEmpty() || separator.isEmpty())
        return std::nullopt;
    QStringList labels;
    QStringList values;
    for (const QString& line : text.split(u'\n')) {
        const qsizetype at = line.indexOf(separator);
        // One line without a separator, even a blank last one, rejects the whole text.
        if (at < 0)
            return std::nullopt;
        // With ":" the line "Time : 10:30" gives "Time :" and "10:30".
        labels.append(line.first(at).trimmed() + u' ' + separator);
        values.append(line.sliced(at + separator.size()).trimmed());
    }
    return DetailColumns{labels.join(u'\n'), values.join(u'\n')};
}

} // namespace ostrel::games

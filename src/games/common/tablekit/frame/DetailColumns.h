#pragma once

#include <QString>
#include <optional>

namespace ostrel::games {

/// A table's description, lines of a label, a separator and a value with blanks between, as a column of labels that
/// keep the separator and a column of values. Set side by side, the labels aligned right, the separators line up
/// whatever the font, which blanks never do.
struct DetailColumns {
    /// The shared text between a label and its value.
    static inline const QString SeparatorKey = "Symbol_011";

    QString labels;
    QString values;

    /// None when a line lacks the separator: such a text shows whole.
    static std::optional<DetailColumns> Split(const QString& text, const QString& separator);
};

} // namespace ostrel::games

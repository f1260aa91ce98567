#pragma once

#include <QString>

/// Converts Devanagari to the legacy 8-bit font encoding, which puts its glyphs at the places of Latin letters and
/// writes them in visual order.
namespace ostrel::services::MVK_UnicodeToKrutidev {

/// What the encoding has no glyph for passes through unchanged.
QString UnicodeToKrutiDev(QString text);
QString ReplaceFirstOccurrence(QString source, const QString& find, const QString& replace);

} // namespace ostrel::services::MVK_UnicodeToKrutidev

#pragma once

#include <QString>

/// The markup of every text on screen:
///   <color=#RGB|#RRGGBB|#RRGGBBAA|name>  <size=32>  <b>  <i>  <u>  <align=left|center|right>  <link="id">
///   <sprite=0> (a gold coin), "\n" or <br>, and "\t" (neighbouring lines line their columns up at their tabs).
/// Tags may be left open or badly nested. Whatever is not one of them is shown as it was written.
namespace ostrel::Markup {

/// Makes text from the server or from another player show as written when it is put into markup.
QString Escape(const QString& text);

/// Whether the text needs more than plain text to be drawn.
bool IsStyled(const QString& markup);

/// Qt rich text that refers to no picture but our own. `fontSize` sizes the sprites outside any <size>.
QString ToRichText(const QString& markup, double fontSize);

/// What a reader sees, without tags and sprites.
QString ToPlainText(const QString& markup);

} // namespace ostrel::Markup

/*
 * Converts Devanagari text to the legacy font encoding in stages that depend on their order.
 * Straight quotes are paired first, then the short i and the reph are moved while the letters are
 * still Unicode, since both moves look for Unicode letters and signs. The rewrite table then
 * replaces what is left. The glyphs written by the earlier stages are not on its Unicode side, so
 * they come through unchanged.
 */
#include "services/localization/MVK_UnicodeToKrutidev.h"

namespace ostrel::services {
namespace {

const QChar ShortI = u'\u093F';
const QChar Halant = u'\u094D';
const QChar LegacyShortI = u'f';
const QChar LegacyReph = u'Z';
const QString Reph = "र्";
const QString SyllableSigns = "ािीुूृेैोौं:ँॅ";

struct Rewrite {
    QStringView unicode;
    QStringView legacy;
};

// Applied in this order: a cluster must come before its parts.
// clang-format off
constexpr Rewrite Rewrites[] = {
    // Punctuation, digits and the Latin x: before any letter produces one of them.
    {u"‘", u"^"}, {u"’", u"*"}, {u"“", u"Þ"}, {u"”", u"ß"}, {u"(", u"¼"}, {u")", u"½"},
    {u"{", u"¿"}, {u"}", u"À"}, {u"=", u"¾"}, {u"।", u"A"}, {u"?", u"\\"}, {u"-", u"&"},
    {u"µ", u"&"}, {u"॰", u"Œ"}, {u",", u"]"}, {u".", u"-"}, {u"् ", u"~ "}, {u"०", u"å"},
    {u"१", u"ƒ"}, {u"२", u"„"}, {u"३", u"…"}, {u"४", u"†"}, {u"५", u"‡"}, {u"६", u"ˆ"},
    {u"७", u"‰"}, {u"८", u"Š"}, {u"९", u"‹"}, {u"x", u"Û"},
    // Letters with a nukta.
    {u"फ़्", u"¶"}, {u"क़", u"d"}, {u"ख़", u"[k"}, {u"ग़", u"x"}, {u"ज़्", u"T"}, {u"ज़", u"t"},
    {u"ड़", u"M+"}, {u"ढ़", u"<+"}, {u"फ़", u"Q"}, {u"य़", u";"}, {u"ऱ", u"j"}, {u"ऩ", u"u"},
    // Conjuncts with a glyph of their own.
    {u"त्त्", u"Ù"}, {u"त्त", u"Ùk"}, {u"क्त", u"Dr"}, {u"दृ", u"–"}, {u"कृ", u"—"}, {u"ह्न", u"à"},
    {u"ह्य", u"á"}, {u"हृ", u"â"}, {u"ह्म", u"ã"}, {u"ह्र", u"ºz"}, {u"ह्", u"º"}, {u"द्द", u"í"},
    {u"क्ष्", u"{"}, {u"क्ष", u"{k"}, {u"त्र्", u"«"}, {u"त्र", u"="}, {u"ज्ञ", u"K"}, {u"छ्य", u"Nî"},
    {u"ट्य", u"Vî"}, {u"ठ्य", u"Bî"}, {u"ड्य", u"Mî"}, {u"ढ्य", u"<î"}, {u"द्य", u"|"}, {u"द्व", u"}"},
    {u"श्र", u"J"}, {u"ट्र", u"Vª"}, {u"ड्र", u"Mª"}, {u"ढ्र", u"<ªª"}, {u"छ्र", u"Nª"}, {u"क्र", u"Ø"},
    {u"फ्र", u"Ý"}, {u"द्र", u"æ"}, {u"प्र", u"ç"}, {u"ग्र", u"xz"}, {u"रु", u"#"}, {u"रू", u":"},
    {u"्र", u"z"},
    // Vowels.
    {u"ओ", u"vks"}, {u"औ", u"vkS"}, {u"आ", u"vk"}, {u"अ", u"v"}, {u"ई", u"bZ"}, {u"इ", u"b"},
    {u"उ", u"m"}, {u"ऊ", u"Å"}, {u"ऐ", u",s"}, {u"ए", u","}, {u"ऋ", u"_"},
    // Consonants, each half form before its full form.
    {u"क्", u"D"}, {u"क", u"d"}, {u"क्क", u"ô"}, {u"ख्", u"["}, {u"ख", u"[k"}, {u"ग्", u"X"},
    {u"ग", u"x"}, {u"घ्", u"?"}, {u"घ", u"?k"}, {u"ङ", u"³"}, {u"चै", u"pS"}, {u"च्", u"P"},
    {u"च", u"p"}, {u"छ", u"N"}, {u"ज्", u"T"}, {u"ज", u"t"}, {u"झ्", u"÷"}, {u"झ", u">"},
    {u"ञ", u"¥"}, {u"ट्ट", u"ê"}, {u"ट्ठ", u"ë"}, {u"ट", u"V"}, {u"ठ", u"B"}, {u"ड्ड", u"ì"},
    {u"ड्ढ", u"ï"}, {u"ड", u"M"}, {u"ढ", u"<"}, {u"ण्", u"."}, {u"ण", u".k"}, {u"त्", u"R"},
    {u"त", u"r"}, {u"थ्", u"F"}, {u"थ", u"Fk"}, {u"द्ध", u")"}, {u"द", u"n"}, {u"ध्", u"/"},
    {u"ध", u"/k"}, {u"न्", u"U"}, {u"न", u"u"}, {u"प्", u"I"}, {u"प", u"i"}, {u"फ्", u"¶"},
    {u"फ", u"Q"}, {u"ब्", u"C"}, {u"ब", u"c"}, {u"भ्", u"H"}, {u"भ", u"Hk"}, {u"म्", u"E"},
    {u"म", u"e"}, {u"य्", u"¸"}, {u"य", u";"}, {u"र", u"j"}, {u"ल्", u"Y"}, {u"ल", u"y"},
    {u"ळ", u"G"}, {u"व्", u"O"}, {u"व", u"o"}, {u"श्", u"'"}, {u"श", u"'k"}, {u"ष्", u"\""},
    {u"ष", u"\"k"}, {u"स्", u"L"}, {u"स", u"l"}, {u"ह", u"g"},
    // Vowel signs and other marks.
    {u"ऑ", u"v‚"}, {u"ॉ", u"‚"}, {u"ो", u"ks"}, {u"ौ", u"kS"}, {u"ा", u"k"}, {u"ी", u"h"},
    {u"ु", u"q"}, {u"ू", u"w"}, {u"ृ", u"`"}, {u"े", u"s"}, {u"ै", u"S"}, {u"ं", u"a"},
    {u"ँ", u"¡"}, {u"ः", u"%"}, {u"ॅ", u"W"}, {u"ऽ", u"·"}, {u"् ", u"~ "}, {u"्", u"~"},
};
// clang-format on

void PairQuotes(QString& text, const QString& straight, const QString& opening, const QString& closing)
{
    // Each pass turns one pair, and the loop ends because neither replacement holds the straight
    // quote. With an odd number the last one becomes an opening quote.
    while (text.contains(straight)) {
        text = MVK_UnicodeToKrutidev::ReplaceFirstOccurrence(text, straight, opening);
        text = MVK_UnicodeToKrutidev::ReplaceFirstOccurrence(text, straight, closing);
    }
}

/// The short i is written in front of its consonant, or of the whole conjunct that the consonant ends.
void MoveShortI(QString& text)
{
    // The search starts at 1 because a sign at 0 has no consonant before it and stays as it is. In
    // "स्थिति" the first sign is at 3: the f goes to 2, in front of थ, then to 0, in front of स्,
    // and the search goes on from 1.
    for (qsizetype sign = text.indexOf(ShortI, 1); sign > 0;) {
        qsizetype moved = sign - 1;
        const QString consonant = text[moved];
        // Replaces the pair wherever it occurs in the text, but both sides are equally long, so
        // `moved` still points at the f.
        text.replace(consonant + ShortI, LegacyShortI + consonant);
        // A halant at 0 has no consonant to join, so two characters must be left: "्कि" becomes
        // "~fd".
        while (moved >= 2 && text[moved - 1] == Halant) {
            moved -= 2;
            const QString halfForm = text.mid(moved, 2);
            text.replace(halfForm + LegacyShortI, LegacyShortI + halfForm);
        }
        sign = text.indexOf(ShortI, moved + 1);
    }
}

/// The reph is written after the syllable that it sits on. At either end of the text it sits on none.
void MoveReph(QString& text)
{
    // Each pass takes at least one reph out of the text, so the search can start afresh. In
    // "शर्तें" the syllable is त with its two signs, and the result is "'krsaZ" once the table has
    // run.
    for (qsizetype reph = text.indexOf(Reph); reph > 0 && reph + Reph.size() < text.size(); reph = text.indexOf(Reph)) {
        const qsizetype start = reph + Reph.size();
        qsizetype end = start + 1;
        while (end < text.size() && SyllableSigns.contains(text[end]))
            ++end;
        const QString syllable = text.mid(start, end - start);
        text.replace(Reph + syllable, syllable + LegacyReph);
    }
}

} // namespace

QString MVK_UnicodeToKrutidev::UnicodeToKrutiDev(QString text)
{
    // Quotes must be paired before the table runs, because it writes ' and " itself as parts of श
    // and ष.
    PairQuotes(text, "'", "^", "*");
    PairQuotes(text, "\"", "ß", "Þ");
    MoveShortI(text);
    MoveReph(text);
    // Later pairs see what earlier ones wrote: "x ग" becomes "Û ग" and then "Û x", while with ग
    // first both would end as Û. A halant before a space is taken early too, so that "क् क" gives
    // "d~ d" and not the half form D.
    for (const auto& [unicode, legacy] : Rewrites)
        text.replace(unicode.data(), unicode.size(), legacy.data(), legacy.size());
    return text;
}

QString MVK_UnicodeToKrutidev::ReplaceFirstOccurrence(QString source, const QString& find, const QString& replace)
{
    const qsizetype at = source.indexOf(find);
    return at < 0 ? source : source.replace(at, find.size(), replace);
}

} // namespace ostrel::services

#include "platform/text/Markup.h"

#include <QColor>
#include <QHash>
#include <QList>
#include <QRegularExpression>

#include <algorithm>
#include <optional>

namespace ostrel::Markup {
namespace {

// An invisible joiner after "<" keeps it from opening a tag, and does no harm where the text is cut or shown raw.
constexpr QChar EscapeMark{0x2060};
constexpr int MinFontSize = 8;
constexpr int MaxFontSize = 240;
constexpr qsizetype MaxTagLength = 2048;
constexpr qsizetype MaxColumns = 8;
// Qt's own blue cannot be read on a dark ground.
const QString LinkColor = "#85E4FF";
// Named colours that the games' texts use, as pure ones cannot be read on a dark ground.
const QHash<QString, QString> ReadableColors{{"red", "#ff919b"}, {"green", "#3fd862"}};
const QString CoinUrl = "qrc:/platform/text/data/coin.svg";

struct Style {
    QString color;
    QString align;
    QString link;
    int size = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

struct Run {
    enum class Kind { Text, Sprite, Tab };
    Kind kind;
    QString text;
    Style style;
};

using Line = QList<Run>;

std::optional<QString> CssColor(QString value)
{
    if (const auto readable = ReadableColors.constFind(value.toLower()); readable != ReadableColors.cend())
        return *readable;
    // Our alpha comes last, Qt's first.
    if (value.startsWith(u'#') && value.size() == 9)
        value = u'#' + value.right(2) + value.mid(1, 6);
    const QColor color = QColor::fromString(value);
    if (!color.isValid())
        return std::nullopt;
    return color.name(color.alpha() == 255 ? QColor::HexRgb : QColor::HexArgb);
}

/// The value to keep for an opening tag, or nothing when it is not a tag of ours.
std::optional<QString> CheckedValue(const QString& name, const QString& value)
{
    if (name == u"color")
        return CssColor(value);
    if (name == u"size") {
        const double size = value.toDouble();
        if (!(size > 0))
            return std::nullopt;
        return QString::number(qRound(std::clamp<double>(size, MinFontSize, MaxFontSize)));
    }
    if (name == u"align" && (value == u"left" || value == u"center" || value == u"right"))
        return value;
    if (name == u"link" ? !value.isEmpty() : name.size() == 1 && value.isEmpty())
        return value;
    return std::nullopt;
}

class Parser {
public:
    explicit Parser(QStringView markup)
    {
        for (qsizetype at = 0; at < markup.size();)
            at += Read(markup.mid(at));
        EndRun();
    }

    QList<Line> lines{Line{}};
    bool styled = false;

private:
    /// Takes one character or one tag, and returns its length.
    qsizetype Read(QStringView rest)
    {
        const QChar first = rest.front();
        if (first == u'<') {
            if (const qsizetype length = ReadTag(rest))
                return length;
        }
        if (first == u'\n')
            EndLine();
        else if (first == u'\t')
            Add(Run::Kind::Tab);
        else if (first == u' ' && FollowsSprite())
            pending += QChar::Nbsp;
        else if (first != u'\r' && !(first == EscapeMark && pending.endsWith(u'<')))
            pending += first;
        return 1;
    }

    /// A line must not break between a coin and its amount.
    bool FollowsSprite() const
    {
        return pending.isEmpty() && !lines.last().isEmpty() && lines.last().last().kind == Run::Kind::Sprite;
    }

    qsizetype ReadTag(QStringView rest)
    {
        static const QRegularExpression tag(R"re(\A<(/?)(color|size|align|link|sprite|br|b|i|u)(?:="?([^<>"]*)"?)?>)re",
                                            QRegularExpression::CaseInsensitiveOption);
        const auto match = tag.match(rest.left(MaxTagLength));
        if (!match.hasMatch())
            return 0;
        const QString name = match.captured(2).toLower();
        if (match.capturedLength(1) > 0)
            Close(name);
        else if (!Open(name, match.captured(3)))
            return 0;
        styled = true;
        return match.capturedLength();
    }

    bool Open(const QString& name, const QString& value)
    {
        if (name == u"br") {
            EndLine();
        } else if (name == u"sprite") {
            // Picture 1 is the same coin, for the legacy Hindi font.
            if (value != u"0" && value != u"1")
                return false;
            Add(Run::Kind::Sprite);
        } else {
            const auto checked = CheckedValue(name, value);
            if (!checked)
                return false;
            EndRun();
            open[name].append(*checked);
        }
        return true;
    }

    void Close(const QString& name)
    {
        EndRun();
        if (auto& values = open[name]; !values.isEmpty())
            values.removeLast();
    }

    Style CurrentStyle() const
    {
        const auto isOpen = [this](const char* name) { return !open.value(name).isEmpty(); };
        const auto top = [&](const char* name) { return isOpen(name) ? open.value(name).constLast() : QString(); };
        return {top("color"), top("align"), top("link"), top("size").toInt(), isOpen("b"), isOpen("i"), isOpen("u")};
    }

    void Add(Run::Kind kind)
    {
        EndRun();
        lines.last().append({kind, {}, CurrentStyle()});
        styled = true;
    }

    void EndRun()
    {
        if (!pending.isEmpty())
            lines.last().append({Run::Kind::Text, std::exchange(pending, {}), CurrentStyle()});
    }

    void EndLine()
    {
        EndRun();
        lines.append(Line{});
    }

    // One stack a tag, so that the order of closing does not matter.
    QHash<QString, QStringList> open;
    QString pending;
};

QString RunHtml(const Run& run, double fontSize)
{
    const Style& style = run.style;
    if (run.kind == Run::Kind::Sprite) {
        const QString side = QString::number(qRound(style.size > 0 ? style.size : fontSize));
        // Qt Quick leaves a picture that begins a line at the left edge, however it is aligned: a hair space leads it.
        return QString(R"(&#8202;<img src="%1" width="%2" height="%2" align="middle">)").arg(CoinUrl, side);
    }
    QString css;
    if (!style.color.isEmpty() || !style.link.isEmpty())
        css += "color:" + (style.color.isEmpty() ? LinkColor : style.color) + u';';
    if (style.size > 0)
        css += QString("font-size:%1px;").arg(style.size);
    if (style.bold)
        css += "font-weight:bold;";
    if (style.italic)
        css += "font-style:italic;";
    if (style.underline)
        css += "text-decoration:underline;";
    QString html = run.text.toHtmlEscaped();
    if (!css.isEmpty())
        html = "<span style=\"" + css + "\">" + html + "</span>";
    if (!style.link.isEmpty())
        html = "<a href=\"" + style.link.toHtmlEscaped() + "\">" + html + "</a>";
    return html;
}

bool IsTab(const Run& run)
{
    return run.kind == Run::Kind::Tab;
}

QString AlignAttribute(const Line& line)
{
    return line.isEmpty() || line.first().style.align.isEmpty() ? QString()
                                                                : " align=\"" + line.first().style.align + u'"';
}

QString ParagraphHtml(const Line& line, double fontSize)
{
    QString html;
    for (const Run& run : line)
        html += RunHtml(run, fontSize);
    return "<div" + AlignAttribute(line) + " style=\"white-space:pre-wrap\">" + (html.isEmpty() ? "&nbsp;" : html)
        + "</div>";
}

// How many tabs reach a column depends on the font, so any number of them in a row is one step.
QString TableRowHtml(const Line& line, double fontSize)
{
    const QString cell = QString(R"(<td align="left" style="white-space:pre-wrap;padding-left:%1px">)");
    QString html = "<tr>" + cell.arg(0);
    qsizetype columns = 1;
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (!IsTab(line[i]))
            html += RunHtml(line[i], fontSize);
        else if (i == 0 || !IsTab(line[i - 1]))
            html += ++columns <= MaxColumns ? "</td>" + cell.arg(qRound(fontSize / 2)) : " ";
    }
    return html + "</td></tr>";
}

} // namespace

QString Escape(const QString& text)
{
    return QString(text).replace(u'<', QString(u'<') + EscapeMark);
}

bool IsStyled(const QString& markup)
{
    return Parser(markup).styled;
}

QString ToRichText(const QString& markup, double fontSize)
{
    QString html;
    bool inTable = false;
    const Parser parsed(markup);
    for (const Line& line : parsed.lines) {
        const bool isRow = std::ranges::any_of(line, IsTab);
        if (isRow != inTable)
            html += isRow ? R"(<table cellspacing="0" cellpadding="0">)" : "</table>";
        inTable = isRow;
        html += isRow ? TableRowHtml(line, fontSize) : ParagraphHtml(line, fontSize);
    }
    return inTable ? html + "</table>" : html;
}

QString ToPlainText(const QString& markup)
{
    QStringList texts;
    const Parser parsed(markup);
    for (const Line& line : parsed.lines) {
        QString& text = texts.emplace_back();
        for (const Run& run : line)
            text += IsTab(run) ? "\t" : run.text;
    }
    return texts.join(u'\n').replace(QChar::Nbsp, u' ');
}

} // namespace ostrel::Markup

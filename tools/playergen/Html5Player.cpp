#include "Html5Player.h"

#include "designs/PlayerDesigns.h"

#include <QStringList>
#include <cctype>
#include <cmath>

namespace playergen
{

using namespace designs;

namespace
{

// Numbers as short as they can be written without losing anything: no
// leading zero before the point.
QString Number(double v)
{
    if (v == std::floor(v) && std::abs(v) < 1e9)
        return QString::number(qint64(v));
    QString text = QString::number(v, 'g', 12);
    if (text.startsWith(QLatin1String("0.")) || text.startsWith(QLatin1String("-0.")))
        text.remove(text.indexOf(QLatin1Char('0')), 1);
    return text;
}

QString List(const QStringList &items)
{
    return QLatin1Char('[') + items.join(QLatin1Char(',')) + QLatin1Char(']');
}

// [source, amount or rgb, alpha]; the alpha is left out when it is 100.
QString Colour(const TColorSpec &c)
{
    QStringList parts{Number(int(c.Source)),
                      Number(c.Source == TColorSpec::Fixed ? double(c.Rgb) : c.Amount)};
    if (c.Alpha != 100)
        parts << Number(c.Alpha);
    return List(parts);
}

// [states, ellipse, left, top, right, bottom, radius, fill, stops, focusY,
//  lineWidth, line], the order the player script reads; the outline is left
// out when there is none.
QString Shape(const TShapeSpec &s)
{
    QStringList stops;
    for (const TStop &stop : s.Stops)
        stops << List({Colour(stop.Color), Number(stop.Ratio)});
    QStringList parts{Number(s.States), Number(s.Kind == TShapeSpec::Ellipse),
                      Number(s.Left),   Number(s.Top),
                      Number(s.Right),  Number(s.Bottom),
                      Number(s.Radius), Number(int(s.Fill)),
                      List(stops),      Number(s.FocusY)};
    if (s.LineWidth > 0)
        parts << Number(s.LineWidth) << Colour(s.Line);
    return List(parts);
}

QString Shapes(const std::vector<TShapeSpec> &shapes)
{
    QStringList items;
    for (const TShapeSpec &shape : shapes)
        items << Shape(shape);
    return List(items);
}

QString Role(TButtonBox::TRole role)
{
    switch (role) {
    case TButtonBox::Play:
        return QStringLiteral("'play'");
    case TButtonBox::Pause:
        return QStringLiteral("'pause'");
    case TButtonBox::Stop:
        return QStringLiteral("'stop'");
    case TButtonBox::PlayPause:
        return QStringLiteral("'playPause'");
    }
    return QStringLiteral("'play'");
}

QString Layout(const TDesignLayout &layout)
{
    QStringList buttons;
    for (const TButtonBox &b : layout.Buttons)
        buttons << List({Role(b.Role), Number(b.Box.x()), Number(b.Box.y()), Number(b.Box.width()),
                         Number(b.Box.height())});
    return QStringLiteral("{w:%1,h:%2,backdrop:%3,buttons:%4}")
        .arg(layout.StageWidth)
        .arg(layout.StageHeight)
        .arg(Shapes(layout.Backdrop), List(buttons));
}

// Round buttons get a round focus ring.
bool RoundFace(const TDesign &d)
{
    for (const TShapeSpec &s : d.Face)
        if ((s.States & Normal) && s.Kind != TShapeSpec::Ellipse)
            return false;
    return !d.Face.empty();
}

QString Icon(TIcon icon)
{
    QStringList parts;
    for (const TIconPart &part : IconParts(icon)) {
        QStringList coords;
        for (const QPointF &p : part.Points)
            coords << Number(p.x()) << Number(p.y());
        parts << List({List(coords), Number(part.DotRadius)});
    }
    return List(parts);
}

bool IsWordChar(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '$';
}

// One line of the template without its trailing comment and without the
// spaces that separate nothing: a space stays between two word characters
// and between "+ +" or "- -". Strings ('', "" and ``) stay as they are, but
// for the code inside a template string's ${...}.
QByteArray CompactLine(const QByteArray &line)
{
    QByteArray out;
    char quote = 0;
    int braces = 0; // open braces of the ${...} being read
    for (qsizetype i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quote) {
            out += c;
            if (c == '\\' && i + 1 < line.size()) {
                out += line[++i];
            } else if (c == quote) {
                quote = 0;
            } else if (quote == '`' && c == '$' && i + 1 < line.size() && line[i + 1] == '{') {
                out += line[++i];
                quote = 0;
                braces = 1;
            }
            continue;
        }
        if (braces > 0 && c == '{') {
            ++braces;
        } else if (braces > 0 && c == '}' && --braces == 0) {
            out += c;
            quote = '`';
            continue;
        }
        if (c == '\'' || c == '"' || c == '`')
            quote = c;
        if (c == ' ') {
            if (line.mid(i + 1, 2) == "//")
                break;
            const char before = out.isEmpty() ? ' ' : out.back();
            const char after = i + 1 < line.size() ? line[i + 1] : ' ';
            if (after == ' ' || !((IsWordChar(before) && IsWordChar(after)) ||
                                  (before == after && (before == '+' || before == '-'))))
                continue;
        }
        out += c;
    }
    return out;
}

// The script as it travels in packages: without comments, indentation,
// blank lines and spaces that separate nothing, under a one-line header.
// Works on the template's own style: a comment starts a line or follows
// code after a space, a string does not hold " //", and a statement that
// ends a line ends there.
QByteArray Compact(const QByteArray &source)
{
    QByteArrayList out{"/* Vantor Web Audio player for browsers without Flash. */"};
    bool inComment = false;
    for (QByteArray line : source.split('\n')) {
        line = line.trimmed();
        if (inComment || line.startsWith("/*")) {
            inComment = !line.contains("*/");
            continue;
        }
        if (line.startsWith("//") || line.isEmpty())
            continue;
        out << CompactLine(line);
    }
    return out.join('\n') + '\n';
}

} // namespace

QByteArray Html5LookData()
{
    QStringList designs;
    for (const TDesign &d : PlayerDesigns())
        designs << QStringLiteral("{one:%1,three:%2,face:%3,surface:%4,iconSize:%5,shift:%6,"
                                  "lift:%7,round:%8}")
                       .arg(Layout(d.OneButton), Layout(d.ThreeButtons), Shapes(d.Face),
                            Number(d.IconSurface), Number(d.IconSize), Number(d.PressedShift),
                            Number(d.IconLift),
                            RoundFace(d) ? QStringLiteral("true") : QStringLiteral("false"));
    const QString icons = QStringLiteral("{play:%1,pause:%2,stop:%3,loading:%4,error:%5}")
                              .arg(Icon(TIcon::Play), Icon(TIcon::Pause), Icon(TIcon::Stop),
                                   Icon(TIcon::Loading), Icon(TIcon::Error));
    return QStringLiteral("{designs:%1,icons:%2,darkIcon:%3,lightIcon:%4}")
        .arg(List(designs), icons, Number(DarkIcon), Number(LightIcon))
        .toLatin1();
}

namespace
{

// The script in ASCII alone: every other character (they stand only in
// strings) as a \uXXXX escape. A page without a character set of its own,
// such as the sample page, or one in Latin-1 reads the script in its own
// encoding, and "Arrêt" would come out as "ArrÃªt".
QByteArray AsciiOnly(const QByteArray &script)
{
    QByteArray out;
    out.reserve(script.size());
    for (const QChar c : QString::fromUtf8(script)) {
        if (c.unicode() < 0x80)
            out += char(c.unicode());
        else
            out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0')).toLatin1();
    }
    return out;
}

} // namespace

QByteArray Html5PlayerScript(const QByteArray &scriptTemplate)
{
    QByteArray script = Compact(scriptTemplate);
    return AsciiOnly(script.replace("/*@LOOK@*/null", Html5LookData()));
}

} // namespace playergen

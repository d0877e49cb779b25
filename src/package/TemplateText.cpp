/*
 * Splits a template once into literal and placeholder segments, fills the placeholders by name and
 * joins everything again. Because the text is never searched again after the split, the length or
 * content of a filled value cannot disturb the placeholders still open.
 */
#include "package/TemplateText.h"

#include "common/VwaError.h"

#include <QCoreApplication>
#include <QFile>

namespace
{

const QString kMarker = QStringLiteral("---");

} // namespace

TTemplateText::TTemplateText(const QString &text)
{
    // Split into literal runs and "---Name---" runs. A name has no blanks or
    // markup, which keeps a stray "---" in literal text from pairing up.
    qsizetype pos = 0;
    while (pos < text.size()) {
        const qsizetype open = text.indexOf(kMarker, pos);
        const qsizetype close = open < 0 ? -1 : text.indexOf(kMarker, open + kMarker.size());
        // Also false when no marker was found: open and close are both -1 then, and -1 is not
        // above 2. An empty name fails here too.
        bool isName = close > open + kMarker.size();
        for (qsizetype i = open + kMarker.size(); isName && i < close; ++i)
            isName = text[i].isLetterOrNumber();
        if (!isName) {
            // Steps just one character past a failed marker, so an overlapping one is still found:
            // in "----Design---" the first dash becomes literal and the next try finds
            // "---Design---".
            const qsizetype end = open < 0 ? text.size() : open + 1;
            Segments.push_back({text.mid(pos, end - pos), false});
            pos = end;
            continue;
        }
        if (open > pos)
            Segments.push_back({text.mid(pos, open - pos), false});
        const qsizetype end = close + kMarker.size();
        Segments.push_back({text.mid(open, end - open), true});
        pos = end;
    }
}

TTemplateText TTemplateText::FromResource(const char *name)
{
    QFile file(QStringLiteral(":/") + QLatin1String(name));
    if (!file.open(QIODevice::ReadOnly))
        throw EVwaError(
            QCoreApplication::translate("TemplateText", "The built-in template \"%1\" is missing")
                .arg(QLatin1String(name)));
    return TTemplateText(QString::fromUtf8(file.readAll()));
}

void TTemplateText::ReplaceFirst(const QString &name, const QString &value)
{
    const QString placeholder = kMarker + name + kMarker;
    for (TSegment &segment : Segments) {
        if (segment.IsPlaceholder && segment.Text == placeholder) {
            // The segment turns literal, so the next call with this name fills the next
            // placeholder. When none is left, the call changes nothing.
            segment = {value, false};
            return;
        }
    }
}

QString TTemplateText::Text() const
{
    QString text;
    for (const TSegment &segment : Segments)
        text += segment.Text;
    // A placeholder nobody filled comes out with its dashes and name.
    return text;
}

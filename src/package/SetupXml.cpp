/*
 * Turns the wizard's settings and the facts about the audio files into the bytes of setup.xml.
 * FillSetupXml converts each value to text and hands it to a TTemplateText, which puts it in place
 * of the placeholder of that name; the finished text leaves as UTF-8. The helpers write booleans
 * as 1 or 0 and escape the jump address.
 */
#include "package/SetupXml.h"

#include "package/ColorText.h"
#include "package/TemplateText.h"

namespace
{

QString Flag(bool on)
{
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

QString Number(qint64 value)
{
    return QString::number(value);
}

} // namespace

// Works one character at a time on the original text, so an entity it has just written is not
// escaped again: "a&b" gives "a&amp;b", and a typed "&lt;" gives "&amp;lt;".
QString XmlAttributeText(const QString &text)
{
    QString escaped;
    escaped.reserve(text.size());
    for (QChar c : text) {
        switch (c.unicode()) {
        case '&':
            escaped += QStringLiteral("&amp;");
            break;
        case '"':
            escaped += QStringLiteral("&quot;");
            break;
        case '<':
            escaped += QStringLiteral("&lt;");
            break;
        case '>':
            escaped += QStringLiteral("&gt;");
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

QByteArray FillSetupXml(const TPlayerSettings &settings, const TSetupAudio &audio, bool designOnly)
{
    QString color = ColorToHtml(settings.Color);
    // Swaps the single leading character for "0x", so "#C7DDF2" becomes "0xC7DDF2".
    color.replace(0, 1, QStringLiteral("0x"));
    // An address typed while the jump is switched off is left out of the file.
    const QString jumpURL = settings.UseJumpURL ? XmlAttributeText(settings.JumpURL) : QString();

    // The player reads the values by line, so the order of the template
    // lines is fixed; the order of the replacements below is the one the
    // configuration has always been filled in.
    TTemplateText xml = TTemplateText::FromResource("SETUP_XML");
    // The picker counts from 0 and the file from 1; with no design selected, -1 gives 0.
    xml.ReplaceFirst(QStringLiteral("Design"), Number(settings.DesignIndex + 1));
    xml.ReplaceFirst(QStringLiteral("ButtonCount"),
                     settings.ButtonIndex == 0 ? QStringLiteral("1") : QStringLiteral("3"));
    xml.ReplaceFirst(QStringLiteral("Color"), color);
    xml.ReplaceFirst(QStringLiteral("AutoPlay"), Flag(settings.AutoPlay));
    xml.ReplaceFirst(QStringLiteral("Repeat"), Flag(false));
    xml.ReplaceFirst(QStringLiteral("AudioVolume"), Number(100));
    // A design-only file gets empty paths and a length of 0, whatever audio holds, and ChangePaths
    // 0 further down.
    xml.ReplaceFirst(QStringLiteral("AudioPath"), designOnly ? QString() : audio.AudioPath);
    xml.ReplaceFirst(QStringLiteral("AudioTime"), Number(designOnly ? 0 : audio.AudioTimeMs));
    xml.ReplaceFirst(QStringLiteral("LoopPath"), designOnly ? QString() : audio.LoopPath);
    xml.ReplaceFirst(QStringLiteral("StartLoopVolume"), Number(settings.StartLoopVolume));
    xml.ReplaceFirst(QStringLiteral("BGLoopVolume"), Number(settings.BGLoopVolume));
    // Seconds become milliseconds, 3 giving 3000; the LL factor makes the product 64 bits wide, so
    // it cannot overflow an int.
    xml.ReplaceFirst(QStringLiteral("LeadTime"), Number(settings.LeadTimeSeconds * 1000LL));
    xml.ReplaceFirst(QStringLiteral("FadeOut"), Flag(settings.FadeOut));
    xml.ReplaceFirst(QStringLiteral("FadeUp"), Flag(settings.FadeUp));
    xml.ReplaceFirst(QStringLiteral("EndTime"), Number(settings.EndTimeSeconds * 1000LL));
    xml.ReplaceFirst(QStringLiteral("JumpURL"), jumpURL);
    xml.ReplaceFirst(QStringLiteral("ChangeBGVolumeTime"), Number(5000));
    xml.ReplaceFirst(QStringLiteral("ChangePaths"), Flag(!designOnly));
    return xml.Text().toUtf8();
}

/*
 * Finds the scheme of a jump address and turns it into a verdict: none, http or https passes, and
 * the refusal sentence quotes whichever other scheme was found.
 */
#include "package/JumpAddress.h"

namespace
{

bool IsAsciiAlpha(QChar c)
{
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
           (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
}

bool IsSchemeCharacter(QChar c)
{
    return IsAsciiAlpha(c) || (c >= QLatin1Char('0') && c <= QLatin1Char('9')) ||
           c == QLatin1Char('+') || c == QLatin1Char('-') || c == QLatin1Char('.');
}

} // namespace

QString JumpURLScheme(const QString &url)
{
    QString text;
    // Must come before the scan: a tab left inside "java\tscript:" would stop it as a non-scheme
    // character, and the address would pass as relative.
    for (QChar c : url)
        if (c != QLatin1Char('\t') && c != QLatin1Char('\n') && c != QLatin1Char('\r'))
            text += c;
    qsizetype start = 0;
    while (start < text.size() && text[start].unicode() <= 0x20)
        ++start;
    if (start == text.size() || !IsAsciiAlpha(text[start]))
        return {};
    for (qsizetype i = start + 1; i < text.size(); ++i) {
        if (text[i] == QLatin1Char(':'))
            return text.mid(start, i - start).toLower();
        // In "page/a:b" the slash ends the scan before the colon, so the address counts as
        // relative.
        if (!IsSchemeCharacter(text[i]))
            return {};
    }
    return {};
}

QString JumpURLProblem(const QString &url)
{
    const QString scheme = JumpURLScheme(url);
    // An empty or blank address has no scheme either and is accepted here.
    if (scheme.isEmpty() || scheme == QLatin1String("http") || scheme == QLatin1String("https"))
        return {};
    return QStringLiteral("An address starting with \"%1:\" cannot be used: visitors can only be "
                          "sent to web pages, with an address starting with http:// or https:// "
                          "or one relative to the page.")
        .arg(scheme);
}

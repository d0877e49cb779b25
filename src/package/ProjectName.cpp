/*
 * Checks a project name and works out where its files go. ProjectNameProblem holds the rules and
 * returns the first one broken; IsValidProjectName asks only whether that text is empty, so the
 * verdict and the message cannot disagree. The movie sits in a subfolder named after the project,
 * while the sample page lies directly in the chosen folder.
 */
#include "package/ProjectName.h"

#include "package/PackageFile.h"
#include "package/PackageWriter.h"
#include "package/SetupXml.h"

// With an empty symbols string the loop never runs and the answer is false.
bool HasBadSymbols(const QString &text, const QString &symbols)
{
    for (QChar symbol : symbols)
        if (text.contains(symbol))
            return true;
    return false;
}

QString ProjectNameProblem(const QString &name)
{
    if (name.isEmpty())
        return QStringLiteral("Project Name cannot be blank");
    if (HasBadSymbols(name, QLatin1String(kBadSymbols)))
        return QStringLiteral("These symbols cannot be used in project name: %1")
            .arg(QLatin1String(kBadSymbols));
    // A line break or another control character would cut the script's
    // lines and the script tag the user copies.
    for (QChar c : name)
        if (c.category() == QChar::Other_Control || c.category() == QChar::Separator_Line ||
            c.category() == QChar::Separator_Paragraph)
            return QStringLiteral("Project Name cannot hold line breaks, tabs or other control "
                                  "characters");
    // Only these two exact names are refused; a longer one such as ".a" passes.
    if (name == QLatin1String(".") || name == QLatin1String(".."))
        return QStringLiteral("Project Name cannot be \"%1\"").arg(name);
    return {};
}

QString MovieLocation(const QString &projectFolder, const QString &projectName)
{
    return JoinPath(JoinPath(projectFolder, projectName), QLatin1String(kMovieFileName));
}

QString SamplePageLocation(const QString &projectFolder, const QString &projectName)
{
    return JoinPath(projectFolder, SamplePageName(projectName));
}

bool IsValidProjectName(const QString &name)
{
    return ProjectNameProblem(name).isEmpty();
}

#pragma once

#include <QString>

// Characters that cannot appear in a project name or a new subfolder's name:
// the name becomes a folder and part of the page's addresses.
inline constexpr const char *kBadSymbols = "\\/:?*|\"<>";

// True when any character of symbols occurs in text.
bool HasBadSymbols(const QString &text, const QString &symbols);

// A project name names the package folder inside the chosen folder: it must
// not be empty, hold a barred character or a control character (a line
// break would cut the embed script's lines), or be "." or ".." (which would
// put the package in the chosen folder itself or above it).
bool IsValidProjectName(const QString &name);

// Why a name is refused, in one line; empty for a valid name.
QString ProjectNameProblem(const QString &name);

// Where saving puts the movie and the sample page, for a project folder as
// typed (either separator) and a project name; one separator is put after
// the folder only when it does not end in one.
QString MovieLocation(const QString &projectFolder, const QString &projectName);
QString SamplePageLocation(const QString &projectFolder, const QString &projectName);

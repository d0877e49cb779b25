#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The embed code of a package. A web page shows the player through one
// script tag; the script, VantorWebAudio.js in the package folder, writes the
// object/embed code into the page. A sample page beside the package folder
// carries that tag.
//
// The movie reference is the movie's path relative to the sample page's
// folder ("Promo/VantorWebAudio.swf"); either separator may be passed.

inline constexpr const char *kScriptFileName = "VantorWebAudio.js";

// The HTML5 player beside the movie: the script stands in for the movie
// where a browser has no Flash runtime.
inline constexpr const char *kHtml5PlayerFileName = "VantorWebAudioPlayer.js";

// The transcript beside the HTML5 player: UTF-8 text, lines ending in CR LF.
inline constexpr const char *kTranscriptFileName = "VantorWebAudio-transcript.txt";

// The path with every backslash turned into a slash.
QString ToUrlPath(const QString &path);

// A relative path as it is written into the page and the script: slashes,
// and '%', '#', '&' and the apostrophe percent-encoded. Those characters may
// appear in a project name; unencoded they would end the script's string
// literal or the tag's attribute, or cut the address short. Every other name
// is written unchanged.
QString PageAddress(const QString &relativePath);

// The eight lines of the built-in "HTML" template with the movie's address
// and the size as typed, each placed in both the object and the embed
// element.
QStringList EmbedCodeLines(const QString &movieRef, const QString &widthText,
                           const QString &heightText);

// The folder of the movie reference with slashes, ending in '/' (empty when
// the reference names no folder): where the script lies, seen from the page.
QString ScriptFolder(const QString &movieRef);

// The one line a web page needs: the script tag for the script beside the
// movie.
QString ScriptTag(const QString &movieRef);

// The script: each embed-code line written by document.write, CR LF after
// each.
QByteArray ScriptText(const QStringList &embedLines);

// What the script element that loads the HTML5 player tells it about the
// package: the sound file the first sound comes from (the loop, or the
// voice without one), so that it is asked for at once beside setup.xml;
// and whether there is a transcript.
struct THtml5PlayerHints {
    QString FirstSound;
    bool Transcript = false;
};

// The line after the embed code that loads the HTML5 player from the
// movie's folder, so that it runs right after the object has been written.
// The hints become attributes of the script element (data-first,
// data-transcript).
QString Html5PlayerLine(const QString &movieRef, const THtml5PlayerHints &hints = {});

// A transcript as a package keeps it: line breaks made LF, blank space
// around the whole text taken away. Empty when there are no words.
QString NormalizedTranscript(const QString &text);

// The transcript file's bytes: UTF-8, each line ending in CR LF.
QByteArray TranscriptFileText(const QString &transcript);

// The sample page around the script tag, CR LF after each line.
QByteArray SamplePageText(const QString &scriptTag);

// The files WriteEmbedFiles wrote, and the script tag to show the user.
struct TEmbedFiles {
    QString ScriptPath;
    QString PagePath;
    QString ScriptTag;
};

// Writes the sample page to pageFileName and then the script into the folder
// the movie reference names beside it, replacing existing files. With
// html5Player the script loads the HTML5 player after the embed code, with
// the hints.
TEmbedFiles WriteEmbedFiles(const QString &pageFileName, const QString &movieRef,
                            const QString &widthText, const QString &heightText,
                            bool html5Player = false, const THtml5PlayerHints &hints = {});

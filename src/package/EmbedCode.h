#pragma once

#include "package/PlayerSettings.h"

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

// The frame page beside the HTML5 player: the player alone on a page of its
// own, for an iframe. Inside it the package's files are the page's own, so
// they need no permission of their server to be read from another site.
inline constexpr const char *kFramePageFileName = "VantorWebAudio-player.html";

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
// movie. With a web address (NormalizedWebAddress, the folder the package
// folder lies in on the web) the script's address is absolute, so the tag
// works on any page; without one it is relative to a page beside the
// package folder.
QString ScriptTag(const QString &movieRef, const QString &webAddress = {});

// The address of the package folder as the tag and the embed script name
// it: relative to the sample page ("Promo/"), or absolute under the web
// address ("https://www.myshop.com/audio/Promo/").
QString PackageFolderAddress(const QString &movieRef, const QString &webAddress);

// The script: each embed-code line written by document.write, CR LF after
// each. The form of a package without the HTML5 player.
QByteArray ScriptText(const QStringList &embedLines);

// What the script element that loads the HTML5 player tells it about the
// package: the sound file the first sound comes from (the loop, or the
// voice without one), so that it is asked for at once beside setup.xml;
// and whether there is a transcript.
struct THtml5PlayerHints {
    QString FirstSound;
    bool Transcript = false;
};

// A transcript as a package keeps it: line breaks made LF, blank space
// around the whole text taken away. Empty when there are no words.
QString NormalizedTranscript(const QString &text);

// The transcript file's bytes: UTF-8, each line ending in CR LF.
QByteArray TranscriptFileText(const QString &transcript);

// What the embed script of a package is made from besides the movie
// reference: the size as typed, whether the package carries the HTML5
// player (and what it tells it), and the package's web address
// (NormalizedWebAddress form; empty for none).
struct TEmbedChoices {
    QString WidthText = QStringLiteral("150");
    QString HeightText = QStringLiteral("60");
    bool Html5Player = false;
    THtml5PlayerHints Hints;
    QString WebAddress;
};

// The embed script of a package with the HTML5 player (the "EMBED_SCRIPT"
// template, CR LF after each line). It finds the package's files beside
// itself, wherever its tag names it from (the folder it was saved for,
// PackageFolderAddress, where a browser does not tell). Where a Flash
// runtime is it shows the movie (the embed code of EmbedCodeLines);
// elsewhere it makes the place the HTML5 player takes, with the hints, and
// loads the player, asking for setup.xml and the first sound's beginning
// at once. Read as the page is read, it writes them into the page; run
// deferred, asynchronously, inserted by another script or after the page
// has loaded, it puts the same elements next to its own.
QByteArray Html5ScriptText(const QString &movieRef, const TEmbedChoices &choices);

// The sample page around the script tag, CR LF after each line.
QByteArray SamplePageText(const QString &scriptTag);

// The frame page, VantorWebAudio-player.html: the embed script alone, told
// that it shows the player in a frame (the page takes the frame's size, is
// transparent, and speaks the language its address names with ?lang=).
QByteArray FramePageText();

// The files WriteEmbedFiles wrote, and the script tag to show the user.
struct TEmbedFiles {
    QString ScriptPath;
    QString PagePath;
    QString ScriptTag;
};

// Writes the sample page to pageFileName and then the script into the folder
// the movie reference names beside it, replacing existing files. The
// script is ScriptText's without the HTML5 player, Html5ScriptText's with
// it. The sample page's tag is relative (it lies beside the package folder,
// where the relative tag works from the disk too); the tag returned to show
// the user is absolute when there is a web address.
TEmbedFiles WriteEmbedFiles(const QString &pageFileName, const QString &movieRef,
                            const TEmbedChoices &choices);
TEmbedFiles WriteEmbedFiles(const QString &pageFileName, const QString &movieRef,
                            const QString &widthText, const QString &heightText);

// The tags an owner pastes into a page to show the player.
enum class TEmbedKind {
    // The script tag: the player in the page itself.
    Script,
    // An iframe of the frame page, at the player's size (and room for the
    // transcript's button), titled in the program's language and showing
    // the player in it (?lang=), for site builders whose pasted code runs
    // in a frame of their own, and for editors that take a frame but no
    // script.
    Frame,
};

// The tag of `kind` for the package the settings describe (its project
// name, size, transcript) at `webAddress` (NormalizedWebAddress form, the
// folder the package folder is uploaded into; empty: relative to a page
// beside the package folder, as the sample page has it). `language` is a
// code of UiLanguageCodes(); empty: the program's. Empty for a frame of a
// package without the HTML5 player, which has no frame page.
QString EmbedTag(TEmbedKind kind, const TPlayerSettings &settings, const QString &webAddress,
                 const QString &language = {});

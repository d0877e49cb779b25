#pragma once

// Reading a saved player package back: the package writer's mirror. The
// owner points at the package folder, its sample page or its setup.xml; what
// comes back is every choice the package was made with, as the settings
// value the writer takes, and the voice and loop it holds. Written again
// with no change, a package comes out byte for byte as it was.

#include "audio/MP3Encoder.h"
#include "common/VwaError.h"
#include "package/PlayerSettings.h"

#include <QByteArray>
#include <QString>

// A package that cannot be reopened: the path is no package, its setup.xml
// cannot be read, or its voice or loop is missing or unreadable. The message
// names what is wrong and where.
VWA_DECLARE_ERROR(EPackageRead);

struct TSavedPackage {
    // The choices as saved: setup.xml's values, the size of the embed
    // script, the name (the package folder's), the transcript. The voice is
    // kept (KeptVoiceFile is the package's MP3) and a loop that is none of
    // the built-in ones is kept as the package's own (OwnLoop). The HTML5
    // player is on: a package saved again gains it unless asked otherwise.
    // How the voice was polished is not in the package: VoicePolish is left
    // at the start choices. The web address is the one the embed script
    // was written for (empty when it was written for none).
    TPlayerSettings Settings;
    // Where the package lies: the folder the package folder and the sample
    // page are in, and the package folder itself.
    QString ProjectFolder;
    QString PackageFolder;
    // The voice MP3 and its playing time as its frames tell.
    QString VoiceFile;
    qint64 VoiceLengthMs = 0;
    // What the voice's frames say it was encoded with. Exact is false when
    // they hold a bit rate, sample rate or channel count that is none of the
    // choices (the nearest choices are given then).
    TEncodingChoices Encoding;
    bool EncodingExact = true;
    // The loop file when setup.xml names one (empty otherwise).
    QString LoopFile;
    // Whether the embed script loads the HTML5 player (a package made with
    // --flash-only, or by a version before it, does not).
    bool HasHtml5Player = false;
};

// Reads the package that `path` points at. Throws EPackageRead.
TSavedPackage ReadPlayerPackage(const QString &path);

// The package folder that `path` points at (the folder itself, the folder of
// its setup.xml, or the folder its sample page's script tag names). Throws
// EPackageRead when it points at no package.
QString PackageFolderOf(const QString &path);

// Whether encoding a saved voice encoded with `saved` again with `asked`
// would change it: another bit rate or sample rate, or one channel asked of
// a voice that has two. (A voice of one channel keeps it whatever is asked:
// so it comes out of the encoder when it was recorded with one.)
bool EncodingChanges(const TEncodingChoices &saved, const TEncodingChoices &asked);

// The choices a voice MP3's frames tell: bit rate, sample rate and channels
// of its first audio frame. False when the file holds no MP3 frames;
// `exact` as in TSavedPackage.
bool ReadEncodingOfMP3(const QString &path, TEncodingChoices &choices, bool &exact);

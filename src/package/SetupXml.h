#pragma once

#include "package/PlayerSettings.h"

#include <QByteArray>
#include <QString>

// File names inside a package folder.
inline constexpr const char *kMovieFileName = "VantorWebAudio.swf";
inline constexpr const char *kSetupFileName = "setup.xml";
inline constexpr const char *kVoiceFileName = "VantorWebAudio.mp3";
inline constexpr const char *kLoopFileName = "VantorWebAudio-loop.mp3";

// What setup.xml says about the audio files beside it: their names (empty
// when there is no such file) and the voice's length in milliseconds.
struct TSetupAudio {
    QString AudioPath;
    QString LoopPath;
    qint64 AudioTimeMs = 0;
};

// The text of setup.xml: the built-in "SETUP_XML" template filled from the
// settings. A design-only configuration (the style step's preview) names no
// audio and tells the player not to load any.
QByteArray FillSetupXml(const TPlayerSettings &settings, const TSetupAudio &audio, bool designOnly);

// The jump address as the value of an XML attribute: '&', '"', '<' and '>'
// become entities, so the file stays well-formed and a reader that decodes
// them gets the address exactly as typed.
QString XmlAttributeText(const QString &text);

#pragma once

#include "audio/VoicePolish.h"

#include <QByteArray>
#include <QString>

// Everything a player package is made from, as the wizard's controls hold it.
// The wizard gathers its controls into this value before each package write;
// the command line fills it from its options. The defaults are the controls'
// start values, so both make the same package for the same choices.
// The colour the style step starts with: the one it presets from its
// palette picture (cell 16, row 1 of the picture picturegen draws), as
// "#C7DDF2". The command line starts with it too.
inline constexpr qint32 kStartPlayerColor = 0xF2DDC7;

// The loop index of a reopened package's own loop (one that is none of the
// twelve built-in loops): the row after theirs on the loop step.
inline constexpr int kOwnLoopIndex = 12;

struct TPlayerSettings {
    // Voice step: the voice polish boxes (levelled, trimmed, cleaned), applied
    // to the voice before it is encoded.
    TVoicePolishChoices VoicePolish;

    // Style step: design picker index (0..5, -1 when none is selected) and the
    // ButtonCount index (0 = one button, 1 = three buttons).
    int DesignIndex = 0;
    int ButtonIndex = 1;
    // The colour of the swatch, red in the low byte, then green, then blue.
    qint32 Color = 0xFFFFFF;
    // The size typed into WidthEdit and HeightEdit. It reaches only the embed
    // code; the movie's own stage always gets the design's native size.
    QString WidthText = QStringLiteral("150");
    QString HeightText = QStringLiteral("60");

    // Auto-play and jump-address step.
    bool AutoPlay = false;
    bool UseJumpURL = false;
    QString JumpURL = QStringLiteral("http://");

    // Loop step. The six loop values are written whether or not the loop is
    // in use. SelectedLoopIndex is 0..11, or -1 when no loop was chosen.
    bool UseBGLoop = false;
    int SelectedLoopIndex = -1;
    int StartLoopVolume = 100;
    int BGLoopVolume = 20;
    int LeadTimeSeconds = 3;
    int EndTimeSeconds = 3;
    bool FadeUp = false;
    bool FadeOut = false;
    // The package's own loop, as its bytes, when SelectedLoopIndex is
    // kOwnLoopIndex.
    QByteArray OwnLoop;

    // What the voice message says, for visitors who cannot hear it (the
    // text of step 4's box, or make's --transcript-file), as
    // NormalizedTranscript gives it; empty for none. The HTML5 player shows
    // it; it travels in a file of its own beside setup.xml.
    QString Transcript;

    // Project step: names the package folder and the sample page.
    QString ProjectName = QStringLiteral("Project1");
    // The package's web address: the public address of the folder the
    // package folder is uploaded into ("https://www.myshop.com/audio/"), as
    // NormalizedWebAddress gives it (package/WebAddress.h); empty for none.
    // With it the tags shown to paste are absolute and work on every page
    // of the site; the package keeps it in its embed script, where the
    // package reader finds it again.
    QString WebAddress;

    // A full package carries the HTML5 player beside the movie, for the
    // browsers without a Flash runtime (all of today's). Off, the package is
    // the movie alone, for sites that run their own Flash runtime.
    bool Html5Player = true;

    // A reopened package's voice: its MP3 goes into the package as it is,
    // not encoded again, while the voice and its encoding stay as saved.
    // Empty: the voice is encoded from what the recorder or --voice gives.
    QString KeptVoiceFile;
};

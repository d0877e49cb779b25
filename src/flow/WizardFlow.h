#pragma once

#include <QString>
#include <QStringList>

// The wizard's seven steps as a table the window follows: the captions of
// each step's panels, the caption of Next, and which of Back and Next the
// step shows. The rules for leaving a step are here too, on plain facts, so
// that they can be checked without a window.

inline constexpr int kStepCount = 7;

struct TStepRow {
    int Number = 0;
    // The captions of the step's panels, in the order the step makes them
    // (step 1 has two panels, every other step one).
    QStringList PanelCaptions;
    QString NextCaption;
    bool BackShown = true;
    bool NextShown = true;
};

// The row of step `number` (1 to kStepCount), in the user's language.
TStepRow StepRow(int number);

// What the steps with leaving rules report.
struct TStepFacts {
    // Step 1: the recorder holds a sound it can play (a loaded file that
    // cannot be opened leaves it without one).
    bool VoiceOpen = true;
    // Step 3: a design is selected and the colour text is a valid #RRGGBB.
    bool StyleValid = true;
    // Step 4: the send-on address, when ticked, is one visitors may be sent
    // to (a web page: http, https or relative).
    bool JumpURLAllowed = true;
    // Step 6: the project name is one a folder can have.
    bool ProjectNameValid = true;
    // Step 6: the web address typed, if any, is an http:// or https:// one.
    bool WebAddressValid = true;
};

// Whether Next and Back may be pressed on step `number`. Both are also
// subject to being shown at all (TStepRow).
bool MayGoNext(int number, const TStepFacts &facts);
bool MayGoBack(int number, const TStepFacts &facts);

// Why pressing Next on step `number` cannot go on, in words for the user;
// empty when it can. (Next stays enabled: the user learns why.)
QString GoNextProblem(int number, const TStepFacts &facts);

/*
 * Answers the window's questions about a step from a constant table and from the facts passed in.
 * StepRow translates a table row on each call, so the captions follow the translator installed at
 * that moment; the other functions decide by step number and keep no state.
 */
#include "flow/WizardFlow.h"

#include <QCoreApplication>
#include <QtGlobal>
#include <array>

namespace
{

// The captions as written; StepRow gives them in the user's language.
struct TStepText {
    QList<const char *> PanelCaptions;
    const char *NextCaption;
    bool BackShown;
    bool NextShown;
};

// The macro only marks the text for the translation tools and leaves the literal unchanged. Its
// context must match the one in Translated, or the lookup finds nothing and the English text is
// shown.
const char *const kNext = QT_TRANSLATE_NOOP("WizardFlow", "&Next >");
const char *const kSaveAll = QT_TRANSLATE_NOOP("WizardFlow", "&Save All >");

// Rows stand in step order, with step n at index n - 1. The two flags are Back, then Next: the
// first step has no Back and the last no Next.
const std::array<TStepText, kStepCount> kStepTexts = {{
    {{QT_TRANSLATE_NOOP("WizardFlow", "Step 1. Record New Audio Or Use Existing Audio"),
      QT_TRANSLATE_NOOP("WizardFlow", "Audio Recorder And Player")},
     kNext,
     false,
     true},
    {{QT_TRANSLATE_NOOP("WizardFlow", "Step 2. Select Background Audio Loop")}, kNext, true, true},
    {{QT_TRANSLATE_NOOP("WizardFlow",
                        "Step 3. Select Vantor Web Audio Player Style, Color And Size")},
     kNext,
     true,
     true},
    {{QT_TRANSLATE_NOOP("WizardFlow", "Step 4. Set Auto-Play And Auto-Send To URL Options")},
     kNext,
     true,
     true},
    {{QT_TRANSLATE_NOOP("WizardFlow", "Step 5. Preview Your Vantor Web Audio Player")},
     kNext,
     true,
     true},
    {{QT_TRANSLATE_NOOP("WizardFlow",
                        "Step 6. Select A Project Name And Save Vantor Web Audio Files")},
     kSaveAll,
     true,
     true},
    {{QT_TRANSLATE_NOOP("WizardFlow", "Step 7. Vantor Web Audio Player Complete")},
     kNext,
     true,
     false},
}};

QString Translated(const char *text)
{
    return QCoreApplication::translate("WizardFlow", text);
}

} // namespace

TStepRow StepRow(int number)
{
    // Checked in debug builds only, so callers must keep to 1..kStepCount; the index below is not
    // checked again.
    Q_ASSERT(number >= 1 && number <= kStepCount);
    const TStepText &text = kStepTexts[std::size_t(number - 1)];
    TStepRow row;
    row.Number = number;
    for (const char *caption : text.PanelCaptions)
        row.PanelCaptions << Translated(caption);
    row.NextCaption = Translated(text.NextCaption);
    row.BackShown = text.BackShown;
    row.NextShown = text.NextShown;
    return row;
}

bool MayGoNext(int number, const TStepFacts &facts)
{
    // Steps without a rule fall through to true. That includes step 1, where VoiceOpen is left to
    // GoNextProblem.
    if (number == 3)
        return facts.StyleValid;
    if (number == 4)
        return facts.JumpURLAllowed;
    if (number == 6)
        return facts.ProjectNameValid && facts.WebAddressValid;
    return true;
}

bool MayGoBack(int number, const TStepFacts &facts)
{
    // Step 6 holds the user in both directions while the project name is invalid; a bad web
    // address blocks only Next.
    return number == 6 ? facts.ProjectNameValid : true;
}

QString GoNextProblem(int number, const TStepFacts &facts)
{
    if (number == 1 && !facts.VoiceOpen)
        return QCoreApplication::translate("WizardFlow",
                                           "The sound file cannot be played. Load another file, "
                                           "or choose to record a new message.");
    return QString();
}

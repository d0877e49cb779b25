#include "flow/WizardFlow.h"

#include <QtGlobal>
#include <array>

namespace
{

const QString kNext = QStringLiteral("Next >");
const QString kSaveAll = QStringLiteral("Save All >");

const std::array<TStepRow, kStepCount> &StepTable()
{
    static const std::array<TStepRow, kStepCount> table = {{
        {1,
         {QStringLiteral("Step 1. Record New Audio Or Use Existing Audio"),
          QStringLiteral("Audio Recorder And Player")},
         kNext,
         false,
         true},
        {2, {QStringLiteral("Step 2. Select Background Audio Loop")}, kNext, true, true},
        {3,
         {QStringLiteral("Step 3. Select Vantor Web Audio Player Style, Color And Size")},
         kNext,
         true,
         true},
        {4,
         {QStringLiteral("Step 4. Set Auto-Play And Auto-Send To URL Options")},
         kNext,
         true,
         true},
        {5, {QStringLiteral("Step 5. Preview Your Vantor Web Audio Player")}, kNext, true, true},
        {6,
         {QStringLiteral("Step 6. Select A Project Name And Save Vantor Web Audio Files")},
         kSaveAll,
         true,
         true},
        {7, {QStringLiteral("Step 7. Vantor Web Audio Player Complete")}, kNext, true, false},
    }};
    return table;
}

} // namespace

const TStepRow &StepRow(int number)
{
    Q_ASSERT(number >= 1 && number <= kStepCount);
    return StepTable()[std::size_t(number - 1)];
}

bool MayGoNext(int number, const TStepFacts &facts)
{
    if (number == 3)
        return facts.StyleValid;
    if (number == 4)
        return facts.JumpURLAllowed;
    if (number == 6)
        return facts.ProjectNameValid;
    return true;
}

bool MayGoBack(int number, const TStepFacts &facts)
{
    return number == 6 ? facts.ProjectNameValid : true;
}

QString GoNextProblem(int number, const TStepFacts &facts)
{
    if (number == 1 && !facts.VoiceOpen)
        return QStringLiteral("The sound file cannot be played. Load another file, or choose "
                              "to record a new message.");
    return QString();
}

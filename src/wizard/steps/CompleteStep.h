#pragma once

#include "wizard/steps/WizardStep.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;
class TProjectStep;

// Step 7: the package saved. Entering the step copies the last preview
// package into the project folder (before the step shows: a save that fails
// leaves the wizard on step 6 with the error shown). The step shows the
// script tag to paste, copies it, opens the folder, puts the package on
// the owner's website (TPublishDialog), and starts over.
class TCompleteStep : public TWizardStep
{
    Q_OBJECT
  public:
    TCompleteStep(TWizardContext &context, const TProjectStep &project);

    void Enter() override;

  signals:
    // "Start Over" and "Exit": the window shows step 1 or closes.
    void StartOverRequested();
    void ExitRequested();

  private:
    void ShowScriptTag(const QString &tag);
    void OpenProjectFolderClick();
    void StartNewClick();
    void ExitAppClick();
    void CopyTextButtonClick();
    void PublishClick();

    const TProjectStep &Project;
    TStepPanel *CompleteReportPanel;
    QPushButton *OpenProjectFolder;
    QPushButton *StartNew;
    QPushButton *ExitApp;
    QLabel *Label1;
    QLabel *Label22;
    QLabel *Label17;
    QLabel *Label6;
    QPushButton *CopyTextButton;
    QPushButton *Publish;
    QPlainTextEdit *Memo1;
};

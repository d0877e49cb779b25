#pragma once

#include "wizard/steps/WizardStep.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class TProjectStep;

// Step 7: the package saved. Entering the step copies the last preview
// package into the project folder (before the step shows: a save that fails
// leaves the wizard on step 6 with the error shown). The step shows the
// code to paste, in the form chosen: the script tag (the owner's own pages,
// WordPress) or the frame (site builders, and editors that take a frame but
// no script), what to upload to which web address, and a link to the
// steps for each kind of site; it copies the code shown, opens the folder,
// puts the package on the owner's website (TPublishDialog), and starts over.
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
    // The code of the form chosen, and the words that go with it, one
    // below the other as long as their language makes them.
    void ShowCode();
    void LayOut();
    void OpenProjectFolderClick();
    void StartNewClick();
    void ExitAppClick();
    void CopyTextButtonClick();
    void SiteHelpClick();
    void PublishClick();

    const TProjectStep &Project;
    // The package as saved, and its script tag.
    TPlayerSettings Saved;
    QString ScriptTag;
    TStepPanel *CompleteReportPanel;
    QPushButton *OpenProjectFolder;
    QPushButton *StartNew;
    QPushButton *ExitApp;
    QPushButton *Publish;
    QLabel *Label1;
    QRadioButton *ScriptCode;
    QRadioButton *FrameCode;
    QLabel *Label22;
    QLabel *Label17;
    QLabel *Label6;
    QLabel *EncodedName;
    QPushButton *SiteHelp;
    QPushButton *CopyTextButton;
    QPlainTextEdit *Memo1;
};

#pragma once

#include "wizard/steps/WizardStep.h"

class QLabel;
class QLineEdit;
class QPushButton;

// Step 6: the project's name (the package folder and the sample page are
// named after it) and the folder the package is saved into, with a folder
// browser, a button that makes a subfolder, and the two places the files
// will go. A name that would fail (empty, a barred character, "." or "..")
// shows three red labels and holds Back and Next while the step is shown.
class TProjectStep : public TWizardStep
{
    Q_OBJECT
  public:
    explicit TProjectStep(TWizardContext &context);

    void Enter() override;
    void AddFacts(TStepFacts &facts) const override;
    void AddSettings(TPlayerSettings &settings) const override;
    void ShowSaved(const TSavedPackage &package) override;

    // The folder the package is saved into, as typed.
    QString ProjectFolderText() const;

    // The handlers of the step's controls.
    void Button1Click();
    void CreateSubfolderClick();

  private:
    void ProjectNameChange();
    void ProjectFolderChange();
    void UpdateFileNameLabels();
    // The red labels follow the name, and Back and Next with them.
    void ShowNameState();

    TStepPanel *Step_4Panel;
    QLabel *Label4;
    QLineEdit *ProjectName;
    QLabel *BadSymbols1;
    QLabel *BadSymbols1a;
    QLabel *BadSymbols2;
    QLabel *Label5;
    QLineEdit *ProjectFolder;
    QPushButton *Button1;
    QPushButton *CreateSubfolder;
    QLabel *Label2;
    QLabel *SWFFileName;
    QLabel *Label3;
    QLabel *HTMLFileName;
};

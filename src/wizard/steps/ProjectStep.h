#pragma once

#include "wizard/steps/WizardStep.h"

class QLabel;
class QLineEdit;
class QPushButton;

// Step 6: the project's name (the package folder and the sample page are
// named after it) and the folder the package is saved into, with a folder
// browser and a button that makes a subfolder; the optional web address of
// the folder the owner uploads to (remembered between runs), and what will
// be where: the folder to upload, its address on the web, the example page.
// A name that would fail (empty, a barred character, "." or "..") shows
// three red labels and holds Back and Next while the step is shown; a web
// address that is no http:// or https:// one says why and holds Next, and
// an http:// one is taken with a warning.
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

    // Where the web address is remembered between runs: the program's
    // settings (QSettings of VantorWebAudio), under this key.
    static constexpr const char *kWebAddressKey = "Package/WebAddress";

    // The handlers of the step's controls.
    void Button1Click();
    void CreateSubfolderClick();

  private:
    void ProjectNameChange();
    void ProjectFolderChange();
    void UpdateFileNameLabels();
    // The red labels follow the name, and Back and Next with them.
    void ShowNameState();
    // What is wrong with the web address typed, or the warning it needs.
    void WebAddressChange();
    void WebAddressEdited();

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
    QLabel *WebAddressLabel;
    QLineEdit *WebAddress;
    QLabel *WebAddressHint;
    QLabel *WebAddressProblem;
    QLabel *Label2;
    QLabel *SWFFileName;
    QLabel *PackageAddress;
    QLabel *Label3;
    QLabel *HTMLFileName;
};

#pragma once

#include "wizard/steps/WizardStep.h"

class QLineEdit;

// Step 6: the project's name (the package folder and the sample page are
// named after it) and the folder the package is saved into.
class TProjectStep : public TWizardStep
{
    Q_OBJECT
  public:
    explicit TProjectStep(TWizardContext &context);

    void AddSettings(TPlayerSettings &settings) const override;

    // The folder the package is saved into, as typed.
    QString ProjectFolderText() const;

  private:
    TStepPanel *Step_4Panel;
    QLineEdit *ProjectName;
    QLineEdit *ProjectFolder;
};

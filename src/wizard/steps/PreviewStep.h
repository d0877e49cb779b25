#pragma once

#include "wizard/steps/WizardStep.h"

class TPreviewBrowser;

// Step 5: the whole player as a visitor will see it. Entering the step
// writes the full package into the preview folder, the voice encoded with
// the progress window showing, and shows its sample page as today's browsers
// do (with the package's HTML5 player).
class TPreviewStep : public TWizardStep
{
    Q_OBJECT
  public:
    explicit TPreviewStep(TWizardContext &context);

    void Enter() override;

    // The step's browser, made the first time it is needed.
    TPreviewBrowser *FullPreviewBrowser();
    bool HasFullPreviewBrowser() const { return PreviewBrowser != nullptr; }

  private:
    TStepPanel *Step3_Panel;
    TPreviewBrowser *PreviewBrowser = nullptr;
};

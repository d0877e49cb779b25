#pragma once

#include "wizard/steps/WizardStep.h"

class QPushButton;
class TPreviewBrowser;

// Step 5: the whole player as a visitor will see it. Entering the step
// writes the full package into the preview folder, the voice encoded with
// the progress window showing, and shows its sample page as today's browsers
// do (with the package's HTML5 player). The page is looked at and clicked,
// not tabbed into; its Play button plays and pauses the page's player for
// the keyboard.
class TPreviewStep : public TWizardStep
{
    Q_OBJECT
  public:
    explicit TPreviewStep(TWizardContext &context);

    void Enter() override;

    // The step's browser, made the first time it is needed.
    TPreviewBrowser *FullPreviewBrowser();
    bool HasFullPreviewBrowser() const { return PreviewBrowser != nullptr; }

    // Plays the page's player, or pauses it while it plays, as a click on
    // its own buttons does.
    void PlayPreviewClick();

  private:
    TStepPanel *Step3_Panel;
    QPushButton *PlayPreview;
    TPreviewBrowser *PreviewBrowser = nullptr;
};

#pragma once

#include "wizard/steps/WizardStep.h"

class QPushButton;
class TPreviewBrowser;

// Step 5: the whole player as a visitor will see it. Entering the step
// writes the full package into the preview folder, the voice encoded with
// the progress window showing, and shows its player as today's browsers do
// (with the package's HTML5 player) on a page beside the sample page as an
// owner's page is made: in the wizard's language, with its own font and no
// product link (package/PreviewPage.h). The page is looked at and clicked,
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
    // The page shown, written when the step was entered last; the window
    // deletes it with the preview package.
    QString PreviewPagePath() const { return PreviewPage; }

    // Plays the page's player, or pauses it while it plays, as a click on
    // its own buttons does.
    void PlayPreviewClick();

  private:
    TStepPanel *Step3_Panel;
    QPushButton *PlayPreview;
    TPreviewBrowser *PreviewBrowser = nullptr;
    QString PreviewPage;
};

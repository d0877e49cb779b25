#pragma once

#include "wizard/Branding.h"
#include "wizard/steps/WizardStep.h"

#include <QWidget>
#include <vector>

class QLabel;
class QPushButton;
class TProgressWindow;

// The wizard window: the frame around the seven steps. It holds the step
// objects (each with its panels, controls and entry action), Back, Next and
// Close, and follows the step table of the wizard's flow: ShowStep runs the
// new step's entry action and then shows its panels, so a step that cannot
// be entered leaves the user where they were, with the error shown.
class TMainForm : public QWidget
{
    Q_OBJECT
  public:
    // When the steps after the first are made: with the window, or once it
    // has first painted (the program's way: the window shows sooner, and
    // anything that needs a later step makes them at once).
    enum class TStepCreation { AllAtOnce, AfterFirstPaint };

    explicit TMainForm(QWidget *parent = nullptr,
                       TStepCreation creation = TStepCreation::AllAtOnce);
    ~TMainForm() override;

    // Makes the steps not made yet, hidden unless current; nothing when all
    // seven exist. Throws EVwaError when one cannot be made, then and at
    // every later call.
    void CreateRemainingSteps();
    int CreatedStepCount() const { return int(Steps.size()); }

    // Shows step N (1 to StepCount) after running its entry action, which
    // also runs when N is the step already shown.
    void ShowStep(int N);
    int CurrentStep() const { return StepIndex + 1; }

    // Shown while the voice is encoded; made by the program, not owned.
    void SetProgressWindow(TProgressWindow *window) { Context.ProgressWindow = window; }

    // The shared state of the project being made (the last package, the
    // recorder's estimate) and the step objects.
    const TWizardContext &Project() const { return Context; }
    template <class TStep> TStep *StepOf()
    {
        CreateRemainingSteps();
        for (TWizardStep *step : Steps)
            if (auto *found = qobject_cast<TStep *>(step))
                return found;
        return nullptr;
    }

    // Centres a window on its screen.
    static void CenterForm(QWidget *form);

    // The product's strings, read at start-up.
    const TProgramBranding &Branding() const { return ProgramBranding; }

  protected:
    void paintEvent(QPaintEvent *event) override;

  private:
    void FormCreate(TStepCreation creation);
    // Joins a step made now to the window: its navigation signals, its
    // panels' look and font correction, hidden unless it is current.
    void AddStep(TWizardStep *step);
    void FormDestroy();
    void CreateBrandingControls();
    // Opens the caption of the label (the web address) in the browser.
    void LinkClick(QLabel *sender);
    void LogoPaintBoxClick();
    void CreateNavigationButtons();
    TPlayerSettings PlayerSettings();
    // Back and Next enabled as the leaving rules say for the step shown.
    void UpdateNavigation();

    void BackButtonClick();
    void NextButtonClick();
    void CancelButtonClick();

    TWizardContext Context;
    TProgramBranding ProgramBranding;
    TBrandingPictures Pictures;
    QLabel *Link = nullptr;
    std::vector<TWizardStep *> Steps; // owned by the window, as its children
    int StepCount = kStepCount;
    int StepIndex = -1;
    bool PendingSteps = false; // the steps after the first, until made
    QString StepsProblem;      // why they could not be made, if so
    QPushButton *BackButton = nullptr;
    QPushButton *NextButton = nullptr;
    QPushButton *CancelButton = nullptr;
};

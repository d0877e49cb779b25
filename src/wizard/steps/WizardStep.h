#pragma once

#include "flow/WizardFlow.h"
#include "package/PackageWriter.h"
#include "package/PlayerSettings.h"

#include <QColor>
#include <QObject>
#include <QRect>
#include <QStringList>
#include <functional>
#include <memory>

class QWidget;
class TProgressWindow;
class TStepPanel;
struct TSavedPackage;

// What the steps of the wizard share: the window their panels lie in, the
// record of the last package written, the recorder's size estimate, and the
// package writer with the services the steps lend it (the voice step its
// recording and encoding, the complete step its script-tag memo). The
// window owns it for the whole run.
class TWizardContext
{
  public:
    explicit TWizardContext(QWidget *window) : Window(window) {}

    QWidget *const Window;
    QColor PanelColor{245, 245, 245};
    // The last package written (movie, loop, voice, setup.xml, script,
    // page, HTML5 player) and its sample page.
    QStringList PackageFiles;
    QString SamplePagePath;
    // The recorder's estimate of the voice's MP3 size in bytes.
    int ExpectedOutputSize = 0;
    // Shown while the voice is encoded; made by the program, not owned.
    TProgressWindow *ProgressWindow = nullptr;

    TPackageServices Services;
    // Every step's choices, gathered into one settings value.
    std::function<TPlayerSettings()> PlayerSettings;
    // Every step shows the choices of a reopened package.
    std::function<void(const TSavedPackage &)> ShowSavedPackage;
    // The folder the project step saves into, as shown there.
    std::function<QString()> ProjectFolder;
    // The folder that holds the package saved or opened last in this run;
    // empty until one is.
    QString LastPackageFolder;

    // Made at the first package write, with the services as they are then.
    TPackageWriter &PackageWriter();
    bool HasPackageWriter() const { return Writer != nullptr; }

  private:
    std::unique_ptr<TPackageWriter> Writer;
};

// One step of the wizard: its panels (direct children of the window, tagged
// with the step's number, so that the window's step switch shows and hides
// them), its controls and handlers, what happens when it is entered, and
// whether it may be left.
class TWizardStep : public QObject
{
    Q_OBJECT
  public:
    TWizardStep(TWizardContext &context, int number);

    int Number() const { return StepNumber; }
    // Whether the step is the one shown; the window sets it.
    bool IsCurrent() const { return Current; }
    void SetCurrent(bool current) { Current = current; }
    const QList<TStepPanel *> &Panels() const { return StepPanels; }

    // Entering the step, also when it is the step already shown. It runs
    // before the step's panels are shown: what it throws keeps the wizard
    // where it was, with the error shown.
    virtual void Enter() {}
    // Another step is about to be shown.
    virtual void Leave() {}
    // Adds what the step knows to the facts the leaving rules read.
    virtual void AddFacts(TStepFacts &facts) const { Q_UNUSED(facts); }
    // Adds the step's choices to the package settings.
    virtual void AddSettings(TPlayerSettings &settings) const { Q_UNUSED(settings); }
    // Shows the choices a reopened package was saved with in the step's
    // controls. What it throws leaves the later steps as they were.
    virtual void ShowSaved(const TSavedPackage &package) { Q_UNUSED(package); }
    // Next was pressed on the step and the leaving rules let it go on. A step
    // may hold the wizard there once to remind the user of something (it
    // shows what, and returns true); Next pressed again goes on.
    virtual bool RemindsBeforeNext() { return false; }

  signals:
    // A fact the leaving rules read has changed: Back and Next follow.
    void NavigationChanged();
    // The step asks the window to show it again: its entry action reruns.
    void ShowAgain();

  protected:
    // A panel of the step at `bounds` in the window, captioned from the step
    // table (the step's first panel takes its first caption, and so on).
    TStepPanel *AddPanel(const char *name, QRect bounds);

    TWizardContext &Context;

  private:
    int StepNumber;
    bool Current = false;
    QList<TStepPanel *> StepPanels;
};

// Where every step but step 1 lies in the window.
inline constexpr QRect kStepArea{168, 16, 569, 401};

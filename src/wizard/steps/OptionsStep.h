#pragma once

#include "wizard/steps/WizardStep.h"

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class TPreviewBrowser;

// Step 4: whether the player starts by itself when the page opens, and an
// address the visitor is sent to when the message ends, which the user can
// try in a browser on the step. Visitors are sent to web pages only: while
// the box is ticked and the address has another scheme ("javascript:",
// "data:", ...), a red line says so and Next is held. The browser opens only
// web addresses (http and https) and says why when a page does not open.
// A box below takes what the message says, for visitors who cannot hear
// it; the first time Next is pressed with it empty, the step stays and
// says kindly what a transcript does (Next again goes on without one).
class TOptionsStep : public TWizardStep
{
    Q_OBJECT
  public:
    explicit TOptionsStep(TWizardContext &context);

    void AddFacts(TStepFacts &facts) const override;
    void AddSettings(TPlayerSettings &settings) const override;
    void ShowSaved(const TSavedPackage &package) override;
    bool RemindsBeforeNext() override;

    // The step's browser, made the first time it is needed.
    TPreviewBrowser *CheckJumpURLBrowser();

    // The handlers of the step's controls.
    void UseJumpURLClick();
    void CheckPageClick();

  private:
    void ShowMessage(const QString &title, const QString &text);
    // The red line follows the address and the box, and Next with them.
    void ShowJumpURLState();
    QString JumpProblem() const;

    TStepPanel *AutoPlayJumpURLPanel;
    QCheckBox *AutoPlay;
    QCheckBox *UseJumpURL;
    QLineEdit *JumpURLEdit;
    QLabel *JumpURLWarning;
    QPushButton *CheckPage;
    QLabel *TranscriptLabel;
    QPlainTextEdit *TranscriptEdit;
    QLabel *TranscriptNote; // the reminder, shown once
    bool Reminded = false;
    QFrame *Panel1;
    QLabel *BrowserHint; // in Panel1 until the browser is made
    TPreviewBrowser *Browser = nullptr;
    QString Requested; // the address last asked for, as typed
};
